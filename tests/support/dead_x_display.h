// SPDX-License-Identifier: MIT
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace rechenstab {

// An X display name at which no server answers on this machine: neither the local socket
// /tmp/.X11-unix/XN nor TCP port 6000 + N on the loopback (where libxcb falls back) is there.
// Numbers from 4400 up stay clear of the ones Xvfb, xvfb-run and desktops pick.
inline std::string DeadXDisplay() {
    for (int n = 4400; n < 4500; ++n) {
        if (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n)))
            continue;
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(6000 + n));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        const bool listening = fd >= 0 && connect(fd, reinterpret_cast<const sockaddr*>(&address),
                                                  sizeof address) == 0;
        if (fd >= 0)
            close(fd);
        if (!listening) {
            std::string name = ":";
            name += std::to_string(n);
            return name;
        }
    }
    return {};
}

}  // namespace rechenstab
