// SPDX-License-Identifier: MIT
// rule-render: draws a program's rule headless, as its window would show it, into a PNG; checks
// a practice task at a setting and lists practice series.
#include <iostream>
#include <string>
#include <vector>

#include "canvas/font_check.h"
#include "canvas/png_file.h"
#include "canvas/printable_text.h"
#include "rechenstab/version.h"
#include "tools/rule_render/options.h"
#include "tools/rule_render/practice_report.h"
#include "tools/rule_render/render_session.h"
#include "tools/rule_render/usage.h"

// Parses the command line and answers it: help, version and a series listing return early, the
// rest goes through one RenderSession that is asked for its refusal, run, and then read for
// picture and reports. Status 0 means done, 2 a command line that is refused, 1 a font, memory or
// file failure. The picture is written before the reports are printed, so a failed picture leaves
// no report on standard output.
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
    if (parsed.error) {
        std::cerr << "rule-render: " << parsed.error->message << "\n";
        return 2;
    }
    const RenderOptions& options = parsed.options;
    if (options.request == Request::Series) {
        std::cout << SeriesListing(options.series);
        return 0;
    }
    RenderSession session(options);
    if (const std::optional<OptionError> refusal = session.Refusal()) {
        std::cerr << "rule-render: " << refusal->message << "\n";
        return 2;
    }
    // Fonts are checked only when a picture is asked for, so a check without --out does not fail
    // for want of one.
    if (!options.out.empty()) {
        if (const auto message = NoFontMessage("rule-render")) {
            std::cerr << *message << "\n";
            return 1;
        }
    }
    // Runs even without a file, since the reports below read the session's drag and metrics after
    // it.
    session.Run();
    const Image& picture = session.Shown();
    // Only a check goes without a file to draw to.
    if (!options.out.empty()) {
        if (picture.Width() == 0 || picture.Height() == 0) {
            std::cerr << "rule-render: not enough memory for a picture of " << session.DeviceSize()
                      << " device pixels\n";
            return 1;
        }
        if (const PngWritten written = WritePng(picture, options.out, session.PrintDpi());
            !written) {
            std::cerr << "rule-render: cannot write '" << Printable(options.out)
                      << "': " << written.error << "\n";
            return 1;
        }
    }
    // Check and Solve dereference the task untested, so parsing must have filled it for both
    // requests.
    if (options.request == Request::Check)
        std::cout << CheckReport(*options.task, options.answer, session.Drag(), session.Metrics());
    else
        std::cout << session.Report();
    if (options.request == Request::Solve)
        std::cout << SolveReport(*options.task, session.Drag(), session.Metrics());
    if (options.ticks)
        std::cout << session.Ticks();
    return 0;
}
