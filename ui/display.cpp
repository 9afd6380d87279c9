// SPDX-License-Identifier: MIT
#include "ui/display.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <string_view>

namespace rechenstab::ui {

namespace {

// Finds out whether a display will answer by connecting to it and hanging up again. The steps feed
// one another: ProcessDisplayEnvironment takes a snapshot of the variables, PlatformsTried makes
// plugin names from it and the -platform option, TryPlatforms probes each of them, and
// NoDisplayMessage turns the results into one line or nothing. The snapshot keeps unset apart from
// set but empty, which some of the choices depend on.
std::optional<std::string> Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

bool IsWayland(std::string_view platform) {
    // Every Wayland plugin ("wayland", "wayland-egl", …) connects to the same compositor.
    return platform.starts_with("wayland");
}

}  // namespace

DisplayEnvironment ProcessDisplayEnvironment() {
    return {Variable("QT_QPA_PLATFORM"), Variable("DISPLAY"),          Variable("WAYLAND_DISPLAY"),
            Variable("WAYLAND_SOCKET"),  Variable("XDG_SESSION_TYPE"), Variable("XDG_RUNTIME_DIR")};
}

std::vector<std::string> PlatformsTried(const std::string& platformOption,
                                        const DisplayEnvironment& env) {
    // An empty option counts as not given, and an empty QT_QPA_PLATFORM likewise leads on to the
    // defaults.
    std::string chosen = platformOption;
    if (chosen.empty())
        chosen = env.qpaPlatform.value_or("");
    if (chosen.empty()) {
        // X11 is tried whether DISPLAY is set or not: it is the toolkit's default.
        if (env.waylandDisplay || env.sessionType == "wayland")
            return {"wayland", "xcb"};
        return {"xcb"};
    }
    std::vector<std::string> names;
    size_t start = 0;
    // Splits at the semicolons and cuts each entry at its first colon: "wayland-egl:a;xcb" gives
    // "wayland-egl" and "xcb". After the last entry, start is one past the end, which stops the
    // loop.
    while (start <= chosen.size()) {
        size_t end = chosen.find(';', start);
        if (end == std::string::npos)
            end = chosen.size();
        const std::string entry = chosen.substr(start, end - start);
        // A plugin with no name is never found, so never started.
        if (const std::string name = entry.substr(0, entry.find(':')); !name.empty())
            names.push_back(name);
        start = end + 1;
    }
    // Can be empty, as for ";" alone; NoDisplayMessage then has nothing to report and the toolkit
    // is left to start.
    return names;
}

bool XDisplayAnswers(const std::string& name) {
    // xcb_connect returns a connection object even when it fails, so the error has to be asked for
    // and the object released in either case. Given null, it takes the name from DISPLAY.
    xcb_connection_t* connection = xcb_connect(name.empty() ? nullptr : name.c_str(), nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

bool WaylandDisplayAnswers(const DisplayEnvironment& env) {
    // A socket handed down can be used only once, by the toolkit.
    if (env.waylandSocket)
        return true;
    // Where libwayland-client looks: WAYLAND_DISPLAY as a path, or a name in XDG_RUNTIME_DIR.
    const std::string name = env.waylandDisplay.value_or("wayland-0");
    std::string path = name;
    if (!name.starts_with('/')) {
        // A bare name can be resolved only against an absolute runtime directory.
        if (!env.runtimeDir || !env.runtimeDir->starts_with('/'))
            return false;
        path = *env.runtimeDir + "/" + name;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The terminating zero must fit as well: sun_path has 108 bytes on Linux, so a path may have
    // up to 107.
    if (path.size() >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // That the connection is accepted is the whole answer; nothing is sent over it.
    const bool answers =
        connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    close(fd);
    return answers;
}

std::vector<PlatformTry> TryPlatforms(const std::vector<std::string>& platforms,
                                      const std::string& displayOption,
                                      const DisplayEnvironment& env) {
    std::vector<PlatformTry> tries;
    for (const std::string& platform : platforms) {
        PlatformTry t{platform, {}, true};
        if (platform == "xcb") {
            // An empty -display leaves the choice to DISPLAY, as Xlib does.
            t.display = displayOption.empty() ? env.display.value_or("") : displayOption;
            // An empty name is settled here, without a connection, because XDisplayAnswers would
            // hand the choice back to DISPLAY.
            t.answers = !t.display.empty() && XDisplayAnswers(t.display);
        } else if (IsWayland(platform)) {
            // This text is only for the message; the probe works out its address from the
            // environment itself.
            t.display =
                env.waylandSocket ? "WAYLAND_SOCKET" : env.waylandDisplay.value_or("wayland-0");
            t.answers = WaylandDisplayAnswers(env);
        }
        tries.push_back(t);
    }
    return tries;
}

std::optional<std::string> NoDisplayMessage(const std::string& program,
                                            const std::vector<PlatformTry>& tries) {
    if (tries.empty())
        return std::nullopt;
    std::string reasons;
    for (const PlatformTry& t : tries) {
        // One platform that answers is enough, since the toolkit goes on to the next when one
        // fails; the reasons gathered so far are dropped.
        if (t.answers)
            return std::nullopt;
        if (!reasons.empty())
            reasons += ", ";
        if (IsWayland(t.platform))
            reasons += "no Wayland compositor answers at " + t.display;
        else if (t.display.empty())
            reasons += "DISPLAY is not set";
        else
            reasons += "no X server answers at " + t.display;
    }
    // In a Wayland session with neither display variable set, the reasons read "no Wayland
    // compositor answers at wayland-0, DISPLAY is not set".
    return program + ": no display found (" + reasons +
           "); run it on a desktop, or without one: xvfb-run " + program;
}

}  // namespace rechenstab::ui
