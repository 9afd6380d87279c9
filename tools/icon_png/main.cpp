// SPDX-License-Identifier: MIT
// icon-png: writes the program icon, drawn at the asked size, as a PNG for the icon theme and
// the web app's manifest.
#include <charconv>
#include <cstdio>
#include <cstring>

#include "canvas/png_file.h"
#include "core/program_icon.h"

int main(int argc, char** argv) {
    int size = 0;
    const char* end = argc == 3 ? argv[1] + std::strlen(argv[1]) : nullptr;
    if (argc != 3 || std::from_chars(argv[1], end, size).ptr != end || size < 16 || size > 1024) {
        std::fprintf(stderr, "usage: icon-png SIZE OUT.png   (SIZE 16 to 1024)\n");
        return 2;
    }
    if (!rechenstab::WritePng(rechenstab::ProgramIcon(size), argv[2])) {
        std::fprintf(stderr, "icon-png: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
