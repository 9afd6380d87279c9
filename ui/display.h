// SPDX-License-Identifier: MIT
#pragma once

// Whether the toolkit will find a display, asked before it starts: Qt aborts the program with a
// dozen lines of its own when none of the platforms it tries can start.

#include <optional>
#include <string>
#include <vector>

namespace rechenstab::ui {

// The environment variables the toolkit's and the window systems' choices depend on; unset
// ones are empty optionals, which differs from set and empty.
struct DisplayEnvironment {
    std::optional<std::string> qpaPlatform;     // QT_QPA_PLATFORM
    std::optional<std::string> display;         // DISPLAY
    std::optional<std::string> waylandDisplay;  // WAYLAND_DISPLAY
    std::optional<std::string> waylandSocket;   // WAYLAND_SOCKET, a connection handed down
    std::optional<std::string> sessionType;     // XDG_SESSION_TYPE
    std::optional<std::string> runtimeDir;      // XDG_RUNTIME_DIR
};

DisplayEnvironment ProcessDisplayEnvironment();

// The platform plugins Qt 6 on Linux tries, in order, until one starts: those -platform names,
// else QT_QPA_PLATFORM's, else Wayland in a Wayland session and then X11. Each is its name
// without the plugin's ":parameters".
std::vector<std::string> PlatformsTried(const std::string& platformOption,
                                        const DisplayEnvironment& env);

// One platform the toolkit will try, and whether its display answered. Only "xcb" and
// "wayland" are asked; any other platform counts as answering, since it needs no server.
struct PlatformTry {
    std::string platform;
    // The display it connects to, as given by -display or the environment; empty when none is.
    std::string display;
    bool answers = true;
};

// Connects to each platform's display and closes again.
std::vector<PlatformTry> TryPlatforms(const std::vector<std::string>& platforms,
                                      const std::string& displayOption,
                                      const DisplayEnvironment& env);

// An X server answers at `name` (DISPLAY's value when empty), as the toolkit would connect.
bool XDisplayAnswers(const std::string& name);
// A Wayland compositor listens where libwayland-client would connect, or a connection was
// handed down in WAYLAND_SOCKET.
bool WaylandDisplayAnswers(const DisplayEnvironment& env);

// The one line to print when no platform tried will start, naming the displays that did not
// answer and how to run the program without one; none when one will start.
std::optional<std::string> NoDisplayMessage(const std::string& program,
                                            const std::vector<PlatformTry>& tries);

}  // namespace rechenstab::ui
