// SPDX-License-Identifier: MIT
#pragma once

#include <unistd.h>

#include <cstdio>

namespace rechenstab {

// The process's resident memory in bytes, as the system counts it; -1 where it cannot tell.
inline long ResidentBytes() {
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    long pages = 0, resident = 0;
    if (!statm)
        return -1;
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
        resident = -1;
    std::fclose(statm);
    return resident < 0 ? -1 : resident * sysconf(_SC_PAGESIZE);
}

}  // namespace rechenstab
