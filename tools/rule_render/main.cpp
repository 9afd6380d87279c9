// SPDX-License-Identifier: MIT
// rule-render: draws a program's rule headless, as its window would show it, into a PNG.
#include <iostream>
#include <string>
#include <vector>

#include "canvas/png_file.h"
#include "rechenstab/version.h"
#include "tools/rule_render/options.h"
#include "tools/rule_render/render_session.h"

int main(int argc, char** argv) {
    using namespace rechenstab;
    const std::vector<std::string> args(argv + 1, argv + argc);
    const ParsedOptions parsed = ParseRenderOptions(args);
    if (parsed.help) {
        std::cout << RenderUsage();
        return 0;
    }
    if (parsed.version) {
        std::cout << "rule-render " << kVersion << "\n";
        return 0;
    }
    if (!parsed.error.empty()) {
        std::cerr << "rule-render: " << parsed.error << "\n";
        return 2;
    }
    RenderSession session(parsed.options);
    if (const std::string refusal = session.Refusal(); !refusal.empty()) {
        std::cerr << "rule-render: " << refusal << "\n";
        return 2;
    }
    session.Run();
    const Image& picture = session.Shown();
    if (picture.Width() == 0 || picture.Height() == 0) {
        // PNG has no empty pictures: say so and report the state all the same.
        std::cerr << "rule-render: the picture is empty, no PNG written\n";
    } else if (!WritePng(picture, parsed.options.out, parsed.options.dpi * parsed.options.scale)) {
        std::cerr << "rule-render: cannot write " << parsed.options.out << "\n";
        return 1;
    }
    std::cout << session.Report();
    return 0;
}
