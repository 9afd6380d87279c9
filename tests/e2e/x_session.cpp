// SPDX-License-Identifier: MIT
#include "tests/e2e/x_session.h"

// Before Xlib, whose None and Bool macros would break it.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <set>
#include <thread>

#include "canvas/png_file.h"

// Runs a program on an X server of its own, both as child processes, finds the program's window
// over a separate Xlib connection, sends it synthetic input and copies its pixels off the screen.
// XSession::Start goes through a fixed order: server, display number read from a pipe, connection,
// X resources, the caller's hook, program, window. Whatever has to be waited for is polled through
// PollUntil or read with a deadline. The session records the button and keys it holds down, so
// that LetGo can release them. Stop ends the program first, then the connection, then the server.
extern char** environ;

namespace rechenstab::e2e {

// The deadline is looked at only after `done` has failed, so even a timeout of 0 asks at least
// once. On expiry `done` is asked one last time, which catches a condition that came true during
// the last sleep.
bool PollUntil(const std::function<bool()>& done, milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= end)
            return done();
        std::this_thread::sleep_for(milliseconds(15));
    }
    return true;
}

// --- ChildProcess ---------------------------------------------------------------------------

ChildProcess::ChildProcess(const std::vector<std::string>& argv,
                           const std::vector<std::string>& environment, int deathSignal,
                           int outputFd) {
    // Everything exec needs is built before the fork, so that the child only makes system calls.
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e)
        env.emplace_back(*e);
    // A change first drops the entries of its name, so a later change to the same name wins.
    // "DISPLAY=:7" drops "DISPLAY=:0" and is then added; "WAYLAND_DISPLAY" has no '=' and only
    // removes. The '=' in the compared prefix spares longer names that begin alike.
    for (const std::string& change : environment) {
        const std::string name = change.substr(0, change.find('='));
        std::erase_if(env, [&](const std::string& e) { return e.rfind(name + "=", 0) == 0; });
        if (change.find('=') != std::string::npos)
            env.push_back(change);
    }
    // These are pointers into the caller's strings, not copies; they need to last only until exec.
    // The list ends in a null pointer, as execve requires.
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    std::vector<char*> envp;
    // Taken once `env` is complete: another push_back could move the strings and leave these
    // pointers dangling.
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    const pid_t parent = getpid();
    pid_t pid = fork();
    if (pid == 0) {
        // Even a test process killed by CTest's timeout takes its children with it.
        prctl(PR_SET_PDEATHSIG, deathSignal);
        // Had the parent died between fork and prctl, the death signal would never come. The child
        // then already has another parent, sees that here and ends itself.
        if (getppid() != parent)
            _exit(127);
        if (outputFd >= 0) {
            dup2(outputFd, STDOUT_FILENO);
            dup2(outputFd, STDERR_FILENO);
        }
        // execve does not search PATH, so argv[0] must be a path to the program. It returns only
        // on failure; _exit then skips the exit handlers and buffered output copied from the test
        // process.
        execve(args[0], args.data(), envp.data());
        _exit(127);
    }
    pid_ = pid;
}

ChildProcess::~ChildProcess() {
    Stop();
}

// waitpid with WNOHANG returns 0 while the child runs and its pid once it has ended. That call
// also reaps the child, so the status is kept and the pid is not asked about again, as the system
// may reuse it. A failed fork leaves pid_ at -1 and counts as not running.
bool ChildProcess::Running() {
    if (pid_ <= 0 || status_)
        return false;
    int status = 0;
    const pid_t done = waitpid(pid_, &status, WNOHANG);
    if (done == pid_)
        status_ = status;
    return !status_;
}

std::optional<int> ChildProcess::WaitForExit(milliseconds timeout) {
    PollUntil([&] { return !Running(); }, timeout);
    return status_;
}

// Does nothing once the exit status is known, so calling it again, as the destructor does, is
// harmless. The wait after SIGTERM returns as soon as the process has ended, at most about five
// seconds later.
void ChildProcess::Stop() {
    if (!Running())
        return;
    kill(pid_, SIGTERM);
    if (WaitForExit(milliseconds(5000)))
        return;
    kill(pid_, SIGKILL);
    int status = 0;
    // SIGKILL cannot be caught, so this wait has no timeout. It is repeated when a signal
    // interrupts it, and it reaps the child so that no zombie stays behind.
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    status_ = status;
}

// --- XSession -------------------------------------------------------------------------------

namespace {

// Windows vanish between listing and asking about them; Xlib's default handler would end the
// test process on such an error.
int IgnoreXError(Display*, XErrorEvent*) {
    return 0;
}

std::optional<std::string> Utf8Property(Display* display, Window window, Atom property) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    // The length is counted in 32-bit units, so 1024 reads up to 4096 bytes. A property that is
    // absent or of another type still gives Success, which is why type and format are checked
    // below.
    if (XGetWindowProperty(display, window, property, 0, 1024, False, utf8, &type, &format, &count,
                           &after, &data) != Success) {
        return std::nullopt;
    }
    std::optional<std::string> text;
    if (data != nullptr && type == utf8 && format == 8) {
        text = std::string(reinterpret_cast<char*>(data), count);
    }
    if (data != nullptr)
        XFree(data);
    return text;
}

std::optional<long> CardinalProperty(Display* display, Window window, Atom property) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) != Success) {
        return std::nullopt;
    }
    std::optional<long> value;
    if (data != nullptr && type == XA_CARDINAL && format == 32 && count == 1) {
        // Xlib delivers items of format 32 as C longs, which take 8 bytes on 64-bit Linux; reading
        // them through a 32-bit type would be wrong for arrays.
        value = *reinterpret_cast<long*>(data);
    }
    if (data != nullptr)
        XFree(data);
    return value;
}

std::optional<std::string> Title(Display* display, Window window) {
    // The UTF-8 name comes first; the older WM_NAME, which XFetchName reads, serves windows that
    // do not set it.
    if (auto title = Utf8Property(display, window, XInternAtom(display, "_NET_WM_NAME", False))) {
        return title;
    }
    char* name = nullptr;
    if (XFetchName(display, window, &name) == 0 || name == nullptr)
        return std::nullopt;
    std::string title(name);
    XFree(name);
    return title;
}

KeySym Sym(Key key) {
    switch (key) {
        case Key::Escape:
            return XK_Escape;
        case Key::ShiftLeft:
            return XK_Shift_L;
        case Key::Tab:
            return XK_Tab;
        case Key::Right:
            return XK_Right;
        case Key::L:
            return XK_l;
        case Key::W:
            return XK_w;
    }
    return NoSymbol;
}

}  // namespace

// Exists for the whole life of the session, with `display` null and `window` 0 until Start fills
// them in. Destroying it closes the connection.
struct XSession::X {
    Display* display = nullptr;
    Window window = 0;
    std::string displayName;
    bool buttonDown = false;
    std::set<Key> keysDown;

    ~X() {
        if (display != nullptr)
            XCloseDisplay(display);
    }

    // The viewable top-level window of process `pid` titled `title`; none yet when 0.
    Window Find(pid_t pid, const std::string& title) {
        return FindUnder(DefaultRootWindow(display), pid, title);
    }

    // A window manager puts each top-level window into a frame of its own, so the search goes
    // down through every window on the screen.
    Window FindUnder(Window under, pid_t pid, const std::string& title) {
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        if (XQueryTree(display, under, &root, &parent, &children, &count) == 0)
            return 0;
        const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
        Window found = 0;
        // Depth first, stopping at the first match. A window that vanished, is not viewable or is
        // at most one pixel wide or high is passed over together with everything below it.
        for (unsigned i = 0; i < count && found == 0; ++i) {
            XWindowAttributes a;
            if (XGetWindowAttributes(display, children[i], &a) == 0)
                continue;
            if (a.map_state != IsViewable || a.width <= 1 || a.height <= 1)
                continue;
            // Both sides are optionals compared with plain values, so a window without a pid or a
            // title does not match and the search goes on among its children.
            if (CardinalProperty(display, children[i], pidAtom) == long{pid} &&
                Title(display, children[i]) == title)
                found = children[i];
            else
                found = FindUnder(children[i], pid, title);
        }
        if (children != nullptr)
            XFree(children);
        return found;
    }

    // The client area's top-left on the screen and its size, when the window is there.
    std::optional<std::pair<XPoint, XRectangle>> Area() {
        XWindowAttributes a;
        if (window == 0 || XGetWindowAttributes(display, window, &a) == 0 ||
            a.map_state != IsViewable) {
            return std::nullopt;
        }
        int x = 0, y = 0;
        Window child = 0;
        // The attributes give a position relative to the parent, which may be a window manager's
        // frame. Translating the client's own corner (0, 0) to the root gives its place on the
        // screen.
        if (!XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y,
                                   &child)) {
            return std::nullopt;
        }
        return std::pair{XPoint{short(x), short(y)},
                         XRectangle{0, 0, (unsigned short)a.width, (unsigned short)a.height}};
    }
};

std::optional<std::string> ReadLine(int fd, milliseconds timeout) {
    std::string line;
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (true) {
        const auto left =
            std::chrono::duration_cast<milliseconds>(end - std::chrono::steady_clock::now());
        pollfd p{fd, POLLIN, 0};
        char c = 0;
        // One byte at a time, so nothing after the newline is taken from the pipe. poll gets only
        // the time that is left, so slow single bytes cannot stretch the total; read returns 0
        // when the writing end is closed.
        if (left.count() <= 0 || poll(&p, 1, int(left.count())) <= 0 || read(fd, &c, 1) != 1)
            return std::nullopt;
        if (c == '\n')
            return line;
        line += c;
    }
}

XServer::XServer(const std::string& screen) {
    int fds[2];
    if (pipe(fds) != 0)
        return;
    // Only the reading end closes on exec. The writing end has to stay open in Xvfb, which gets
    // its number through -displayfd.
    fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    const int quiet = open("/dev/null", O_WRONLY | O_CLOEXEC);
    process_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{XVFB_PROGRAM, "-displayfd", std::to_string(fds[1]), "-screen", "0",
                                 screen, "-dpi", "96", "-nolisten", "tcp", "-noreset"},
        std::vector<std::string>{}, SIGTERM, quiet);
    // The test's own copy of the writing end must go before reading: while it is open, the pipe
    // would not report its end if Xvfb dies, and ReadLine would wait out its full timeout.
    close(fds[1]);
    if (quiet >= 0)
        close(quiet);
    const std::optional<std::string> number = ReadLine(fds[0]);
    close(fds[0]);
    if (number && !number->empty())
        displayName_ = std::string(":").append(*number);
}

void XServer::Stop() {
    if (process_)
        process_->Stop();
}

XSession::XSession() : x_(std::make_unique<X>()) {}

XSession::~XSession() {
    Stop();
}

bool XSession::Start(const std::string& program, const std::string& title) {
    return Start(program, title, Desktop{});
}

bool XSession::Start(const std::string& program, const std::string& title, const Desktop& desktop) {
    return Start(std::vector<std::string>{program}, title, desktop);
}

bool XSession::Start(const std::vector<std::string>& command, const std::string& title,
                     const Desktop& desktop) {
    server_ = std::make_unique<XServer>(desktop.screen);
    if (server_->DisplayName().empty()) {
        error_ = "Xvfb did not report a display number (" XVFB_PROGRAM ")";
        return false;
    }
    x_->displayName = server_->DisplayName();

    // The handler applies to the whole process. Failed requests then show up as the zero or null
    // results that the helpers check.
    XSetErrorHandler(IgnoreXError);
    PollUntil([&] { return (x_->display = XOpenDisplay(x_->displayName.c_str())) != nullptr; },
              milliseconds(5000));
    if (x_->display == nullptr) {
        error_ = "cannot connect to Xvfb on " + x_->displayName;
        return false;
    }
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(x_->display, &event, &error, &major, &minor)) {
        error_ = "Xvfb lacks the XTEST extension";
        return false;
    }
    // Toolkits commonly read RESOURCE_MANAGER when they connect, so it is set on the root window,
    // and synced, before the program starts.
    if (!desktop.resources.empty()) {
        XChangeProperty(x_->display, DefaultRootWindow(x_->display), XA_RESOURCE_MANAGER, XA_STRING,
                        8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(desktop.resources.data()),
                        int(desktop.resources.size()));
        XSync(x_->display, False);
    }

    if (desktop.beforeProgram && !desktop.beforeProgram(x_->displayName)) {
        error_ = "what was to run before the program did not start";
        return false;
    }

    // Names without '=' are removed, so that the developer's own Qt and Wayland settings do not
    // reach the program. The desktop's changes are added after them and can therefore set such a
    // name again.
    std::vector<std::string> changes{
        "DISPLAY=" + x_->displayName, "QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "QT_SCALE_FACTOR",
        "QT_SCREEN_SCALE_FACTORS",    "QT_FONT_DPI"};
    changes.insert(changes.end(), desktop.environment.begin(), desktop.environment.end());
    program_ = std::make_unique<ChildProcess>(command, changes, SIGKILL);
    const pid_t pid = program_->Pid();
    // Also stops waiting when the program ends early, so that a crash at start-up is reported at
    // once instead of after the full timeout.
    PollUntil([&] { return !program_->Running() || (x_->window = x_->Find(pid, title)) != 0; });
    if (x_->window == 0) {
        error_ = program_->Running() ? "no window titled \"" + title + "\" appeared"
                                     : command.front() + " ended before showing its window";
        return false;
    }
    return true;
}

const std::string& XSession::DisplayName() const {
    return x_->displayName;
}

Image XSession::Shot() {
    const auto area = x_->Area();
    if (!area)
        return {};
    const Screen* screen = DefaultScreenOfDisplay(x_->display);
    // Only what lies on the screen can be read back.
    const int left = std::max<int>(area->first.x, 0);
    const int top = std::max<int>(area->first.y, 0);
    const int right = std::min<int>(area->first.x + area->second.width, screen->width);
    const int bottom = std::min<int>(area->first.y + area->second.height, screen->height);
    if (right <= left || bottom <= top)
        return {};
    // Read from the root window, so the shot shows what is really on the screen, including
    // anything that covers the window.
    XImage* image = XGetImage(x_->display, DefaultRootWindow(x_->display), left, top,
                              unsigned(right - left), unsigned(bottom - top), AllPlanes, ZPixmap);
    if (image == nullptr)
        return {};
    Image shot(right - left, bottom - top);
    // In this layout a pixel is already 0xRRGGBB and can be copied whole. Any other layout takes
    // the slower way through the colormap, with a server round trip for each pixel.
    const bool plain = image->bits_per_pixel == 32 && image->byte_order == LSBFirst &&
                       image->red_mask == 0xFF0000 && image->green_mask == 0xFF00 &&
                       image->blue_mask == 0xFF;
    for (int y = 0; y < shot.Height(); ++y) {
        std::uint32_t* row = shot.Row(y);
        for (int x = 0; x < shot.Width(); ++x) {
            std::uint32_t rgb = 0;
            if (plain) {
                std::memcpy(&rgb, image->data + y * image->bytes_per_line + x * 4, 4);
            } else {
                const unsigned long p = XGetPixel(image, x, y);
                XColor c;
                c.pixel = p;
                XQueryColor(x_->display, DefaultColormapOfScreen(screen), &c);
                // XColor channels have 16 bits, of which the upper 8 are kept: 0xFFFF becomes
                // 0xFF.
                rgb = ((c.red >> 8) << 16) | ((c.green >> 8) << 8) | (c.blue >> 8);
            }
            // The top byte of a 24-bit pixel carries no colour, so it is set to opaque; otherwise
            // equal colours might not compare equal.
            row[x] = 0xFF000000u | (rgb & 0xFFFFFFu);
        }
    }
    XDestroyImage(image);
    return shot;
}

bool XSession::WaitForShot(const std::function<bool(const Image&)>& shows, Image& last,
                           milliseconds timeout) {
    return PollUntil(
        [&] {
            last = Shot();
            // An empty shot, as when the window is gone, counts as not yet and is not handed to
            // `shows`.
            return last.Width() > 0 && shows(last);
        },
        timeout);
}

std::string XSession::Keep(const Image& shot, const std::string& what) {
    std::string name = "shot";
    if (const auto* test = ::testing::UnitTest::GetInstance()->current_test_info()) {
        name = std::string(test->test_suite_name()) + "." + test->name();
    }
    name += "-" + what + ".png";
    // Parameterized tests have slashes in their names, which would otherwise be taken for
    // directories.
    std::replace(name.begin(), name.end(), '/', '_');
    const std::string path = std::string(E2E_SHOT_DIR) + "/" + name;
    return WritePng(shot, path) ? path : "(not written: " + path + ")";
}

void XSession::MovePointer(int x, int y) {
    const auto area = x_->Area();
    if (!area)
        return;
    // XTEST wants screen coordinates: with the client area at (100, 50), pointing at (20, 10) goes
    // to (120, 60). The last argument of these XTest calls is a delay in milliseconds, and
    // CurrentTime is 0.
    XTestFakeMotionEvent(x_->display, DefaultScreen(x_->display), area->first.x + x,
                         area->first.y + y, CurrentTime);
    // Waits until the server has processed the event, not until the program has reacted to it; for
    // that, use WaitForShot.
    XSync(x_->display, False);
}

void XSession::PressButton() {
    XTestFakeButtonEvent(x_->display, Button1, True, CurrentTime);
    XSync(x_->display, False);
    x_->buttonDown = true;
}

void XSession::ReleaseButton() {
    XTestFakeButtonEvent(x_->display, Button1, False, CurrentTime);
    XSync(x_->display, False);
    x_->buttonDown = false;
}

void XSession::DoubleClick() {
    for (int i = 0; i < 2; ++i) {
        XTestFakeButtonEvent(x_->display, Button1, True, CurrentTime);
        XTestFakeButtonEvent(x_->display, Button1, False, CurrentTime);
    }
    XSync(x_->display, False);
}

// The key stays down, and is remembered in keysDown, until KeyUp or LetGo. This is how a modifier
// is held across other taps.
void XSession::KeyDown(Key key) {
    XTestFakeKeyEvent(x_->display, XKeysymToKeycode(x_->display, Sym(key)), True, CurrentTime);
    XSync(x_->display, False);
    x_->keysDown.insert(key);
}

void XSession::KeyUp(Key key) {
    XTestFakeKeyEvent(x_->display, XKeysymToKeycode(x_->display, Sym(key)), False, CurrentTime);
    XSync(x_->display, False);
    x_->keysDown.erase(key);
}

void XSession::TapKey(Key key) {
    KeyDown(key);
    KeyUp(key);
}

void XSession::FocusWindow() {
    if (x_->window == 0)
        return;
    XSetInputFocus(x_->display, x_->window, RevertToPointerRoot, CurrentTime);
    XSync(x_->display, False);
}

void XSession::LetGo() {
    if (x_->display == nullptr)
        return;
    if (x_->buttonDown)
        ReleaseButton();
    // KeyUp takes the key out of the set, which ends the loop. It receives the key by value, so
    // erasing the element does not affect it.
    while (!x_->keysDown.empty())
        KeyUp(*x_->keysDown.begin());
}

bool XSession::WindowMapped() {
    return x_->Area().has_value();
}

// Held input is released while the connection still exists, and the server goes last so that the
// program does not lose its display while closing.
void XSession::Stop() {
    LetGo();
    if (program_)
        program_->Stop();
    // A fresh X instead of null keeps later calls such as Shot or WindowMapped working: with
    // window 0, Area reports nothing and does not touch the closed display.
    x_ = std::make_unique<X>();
    if (server_)
        server_->Stop();
}

}  // namespace rechenstab::e2e
