// SPDX-License-Identifier: MIT
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/x_session.h"

namespace rechenstab::e2e {

// A D-Bus session of its own with the accessibility bus launched in it.
class AccessibilityBus {
public:
    AccessibilityBus() = default;
    ~AccessibilityBus() {
        launcher_.reset();
        session_.reset();
        if (output_ >= 0)
            close(output_);
        if (!runtime_.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(runtime_, ignored);
        }
    }
    AccessibilityBus(const AccessibilityBus&) = delete;
    AccessibilityBus& operator=(const AccessibilityBus&) = delete;

    bool Start() {
        int fds[2];
        if (pipe(fds) != 0)
            return false;
        fcntl(fds[0], F_SETFD, FD_CLOEXEC);
        session_ = std::make_unique<ChildProcess>(
            std::vector<std::string>{DBUS_DAEMON, "--session", "--nofork", "--print-address=1"},
            std::vector<std::string>{}, SIGTERM, fds[1]);
        close(fds[1]);
        // Kept open: the daemon dies of SIGPIPE when it writes to a pipe nobody reads.
        output_ = fds[0];
        // The daemon's warnings may come first on the same pipe.
        for (std::optional<std::string> line; (line = ReadLine(output_));) {
            if (line->rfind("unix:", 0) == 0) {
                address_ = *line;
                break;
            }
        }
        if (address_.empty())
            return false;
        // The launcher puts the bus's socket in the runtime folder, or else in one folder for
        // all of the user's sessions, where buses started alongside would take each other's.
        char runtime[] = "/tmp/rechenstab-runtime-XXXXXX";
        if (mkdtemp(runtime) == nullptr)
            return false;
        runtime_ = runtime;
        launcher_ = std::make_unique<ChildProcess>(
            std::vector<std::string>{AT_SPI_BUS_LAUNCHER, "--launch-immediately"},
            std::vector<std::string>{"DBUS_SESSION_BUS_ADDRESS=" + address_,
                                     "XDG_RUNTIME_DIR=" + runtime_},
            SIGTERM);
        // A client that comes before the bus is there gives up at once.
        return PollUntil([&] { return Answers(); });
    }
    const std::string& Address() const { return address_; }

private:
    // Whether the launcher tells the accessibility bus's address.
    bool Answers() const {
        const int quiet = open("/dev/null", O_WRONLY | O_CLOEXEC);
        ChildProcess ask({DBUS_SEND, "--session", "--print-reply", "--dest=org.a11y.Bus",
                          "/org/a11y/bus", "org.a11y.Bus.GetAddress"},
                         {"DBUS_SESSION_BUS_ADDRESS=" + address_}, SIGKILL, quiet);
        if (quiet >= 0)
            close(quiet);
        const std::optional<int> status = ask.WaitForExit(kPatience);
        return status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0;
    }

    std::unique_ptr<ChildProcess> session_;
    std::unique_ptr<ChildProcess> launcher_;
    int output_ = -1;
    std::string address_;
    std::string runtime_;
};

}  // namespace rechenstab::e2e
