// SPDX-License-Identifier: MIT
#pragma once

// A built program running in an X server of its own, driven with synthetic X input and watched
// through screenshots of the server's screen. Xlib stays out of this header: its macros (None,
// Bool, Status, ...) clash with other code.

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "canvas/image.h"

namespace rechenstab::e2e {

using std::chrono::milliseconds;

// Long enough for a start-up or repaint on a loaded two-core machine.
constexpr milliseconds kPatience{20000};

// Calls `done` every few milliseconds until it returns true or `timeout` has passed; true when
// it did.
bool PollUntil(const std::function<bool()>& done, milliseconds timeout = kPatience);

// A child process that is ended, if it still runs, when this object goes, and also when the
// test process dies without cleaning up.
class ChildProcess {
public:
    // Starts `argv[0]` with `environment` changes ("NAME=value" sets, "NAME" removes) and
    // stdout/stderr as given (-1 keeps the test's own).
    ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                 int deathSignal, int outputFd = -1);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t Pid() const { return pid_; }
    bool Running();
    // The wait status once the process has ended within `timeout`.
    std::optional<int> WaitForExit(milliseconds timeout);
    // SIGTERM, and SIGKILL if that has not ended it within a few seconds.
    void Stop();

private:
    pid_t pid_ = -1;
    std::optional<int> status_;
};

// A line read from `fd` within `timeout`, without its '\n'; none at the end of the input or of
// the time.
std::optional<std::string> ReadLine(int fd, milliseconds timeout = kPatience);

// Room for any window the tests open.
inline constexpr const char* kRoomyScreen = "2600x1600x24";

// Xvfb at 96 dpi on the first free display number, which it reports itself, so that parallel
// servers never meet on one display; ended when this object goes.
class XServer {
public:
    // `screen` as Xvfb takes it, "WIDTHxHEIGHTxDEPTH".
    explicit XServer(const std::string& screen = kRoomyScreen);

    // ":N", or empty when the server did not start.
    const std::string& DisplayName() const { return displayName_; }
    void Stop();

private:
    std::unique_ptr<ChildProcess> process_;
    std::string displayName_;
};

enum class Key { Escape, ShiftLeft, Tab, Right, L, W };

// Xvfb on a display number it picks itself, one program started on it, and that program's
// top-level window. Coordinates are the window's client pixels unless said otherwise.
class XSession {
public:
    XSession();
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    // What the desktop tells a program beyond a screen at 96 dpi.
    struct Desktop {
        // Changes to the program's environment, "NAME=value".
        std::vector<std::string> environment;
        // X resources the server holds for its clients, as `xrdb` would set them.
        std::string resources;
        // The screen, as XServer takes it.
        std::string screen = kRoomyScreen;
        // Runs once the server answers and before the program starts, with the display's name:
        // a window manager or a screen reader, say. When it returns false nothing starts.
        std::function<bool(const std::string& display)> beforeProgram = nullptr;
    };

    // Starts the server and the program on `desktop`, and waits until the program has mapped a
    // window with `title`; false, with Error() saying why, when any of it fails.
    bool Start(const std::string& program, const std::string& title, const Desktop& desktop);
    // The same for a program with arguments: `command` is the program and its arguments.
    bool Start(const std::vector<std::string>& command, const std::string& title,
               const Desktop& desktop);
    // On a plain desktop.
    bool Start(const std::string& program, const std::string& title);
    const std::string& Error() const { return error_; }

    // The client area as it is on the screen now; empty when the window is gone.
    Image Shot();
    // Takes shots until `shows` holds for one; that shot is left in `last` either way.
    bool WaitForShot(const std::function<bool(const Image&)>& shows, Image& last,
                     milliseconds timeout = kPatience);
    // Writes `shot` as a PNG named after the running test, for looking at after a failure;
    // returns the path.
    std::string Keep(const Image& shot, const std::string& what);

    void MovePointer(int x, int y);
    void PressButton();
    void ReleaseButton();
    // Both clicks go to the server in one batch, so that they fall within the toolkit's
    // double-click time however slowly this process runs.
    void DoubleClick();
    void KeyDown(Key key);
    void KeyUp(Key key);
    // Down and up again.
    void TapKey(Key key);
    // Gives the window the keyboard focus, as a window manager would on a click.
    void FocusWindow();
    // Lets go of every button and key this session may still hold down.
    void LetGo();

    bool WindowMapped();
    // The server's display name, ":N", once started.
    const std::string& DisplayName() const;
    ChildProcess& Program() { return *program_; }
    // Ends program and server; the destructor does this too.
    void Stop();

private:
    struct X;
    std::unique_ptr<X> x_;
    std::unique_ptr<XServer> server_;
    std::unique_ptr<ChildProcess> program_;
    std::string error_;
};

}  // namespace rechenstab::e2e
