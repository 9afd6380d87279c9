// SPDX-License-Identifier: MIT
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

// Its clashing macros taken back; include this header last, after any that Xlib's other
// macros would meet.
#include <X11/Xlib.h>
#undef None
#undef Bool
#undef Status

namespace rechenstab::e2e {

// Locates a process's window on an X display and measures the rectangle of the root's child that
// holds it. FramedWindow keeps one Xlib connection for its lifetime, and Open must have returned
// true before the other calls, which use the connection unchecked. FrameOf searches down from the
// root for the window by its pid, climbs back up to the root's child and returns its outer size as
// a Box in root coordinates.
struct Box {
    long x = 0, y = 0, width = 0, height = 0;
    // Edges may touch: a box at x 0 with width 1366 lies within a screen 1366 wide, but at x 1 it
    // does not, as 1367 > 1366.
    bool Within(const Box& outer) const {
        return x >= outer.x && y >= outer.y && x + width <= outer.x + outer.width &&
               y + height <= outer.y + outer.height;
    }
    std::string Text() const {
        return std::to_string(width) + "x" + std::to_string(height) + "+" + std::to_string(x) +
               "+" + std::to_string(y);
    }
};

// The frame the window manager put around the viewable window of process `pid`: the root's
// child that holds it.
class FramedWindow {
public:
    explicit FramedWindow(const std::string& display) : display_(XOpenDisplay(display.c_str())) {}
    ~FramedWindow() {
        if (display_ != nullptr)
            XCloseDisplay(display_);
    }
    // The destructor closes the connection, so a copy would close it a second time.
    FramedWindow(const FramedWindow&) = delete;
    FramedWindow& operator=(const FramedWindow&) = delete;

    bool Open() const { return display_ != nullptr; }

    // Whether a window manager has taken the screen.
    bool Managed() const {
        const Atom check = XInternAtom(display_, "_NET_SUPPORTING_WM_CHECK", False);
        return Cardinal(DefaultRootWindow(display_), check).has_value();
    }

    std::optional<Box> FrameOf(pid_t pid) const {
        const Window root = DefaultRootWindow(display_);
        Window client = Search(root, pid);
        if (client == 0)
            return std::nullopt;
        // Up to the root's child: the frame, or the window itself when nothing framed it.
        for (;;) {
            Window rootOut = 0, parent = 0;
            Window* children = nullptr;
            unsigned count = 0;
            if (XQueryTree(display_, client, &rootOut, &parent, &children, &count) == 0)
                return std::nullopt;
            // Xlib allocates the list of children even though only the parent is wanted here.
            if (children != nullptr)
                XFree(children);
            if (parent == root)
                break;
            client = parent;
        }
        XWindowAttributes a;
        if (XGetWindowAttributes(display_, client, &a) == 0 || a.map_state != IsViewable)
            return std::nullopt;
        // The position is relative to the parent, here the root. Width and height leave out the
        // border, so it is added for both sides: 800 with a border of 1 gives 802.
        return Box{a.x, a.y, a.width + 2 * a.border_width, a.height + 2 * a.border_width};
    }

private:
    std::optional<long> Cardinal(Window w, Atom property) const {
        Atom type = 0;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        // A property that isn't set still returns Success, but with null data.
        if (XGetWindowProperty(display_, w, property, 0, 1, False, AnyPropertyType, &type, &format,
                               &items, &after, &data) != Success ||
            data == nullptr) {
            return std::nullopt;
        }
        std::optional<long> value;
        // Xlib hands over format 32 items as C longs, even where a long has 64 bits.
        if (items == 1 && format == 32)
            value = *reinterpret_cast<long*>(data);
        XFree(data);
        return value;
    }

    Window Search(Window w, pid_t pid) const {
        XWindowAttributes a;
        // A window without the pid property gives an empty optional, which equals no pid, so the
        // search goes on to its children.
        if (XGetWindowAttributes(display_, w, &a) != 0 && a.map_state == IsViewable &&
            a.width > 1 && a.height > 1 &&
            Cardinal(w, XInternAtom(display_, "_NET_WM_PID", False)) == long{pid}) {
            return w;
        }
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        if (XQueryTree(display_, w, &root, &parent, &children, &count) == 0)
            return 0;
        Window found = 0;
        for (unsigned i = 0; i < count && found == 0; ++i)
            found = Search(children[i], pid);
        if (children != nullptr)
            XFree(children);
        return found;
    }

    Display* display_;
};

}  // namespace rechenstab::e2e
