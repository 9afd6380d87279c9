// SPDX-License-Identifier: MIT
#include <memory>

#include "sliderule/form1.h"
#include "ui/app.h"

int main(int argc, char** argv) {
    const rechenstab::ui::MainWindowSetup setup{
        QStringLiteral("sliderule"), QSize(1180, 723), QStringLiteral("org.rechenstab.Rechenstab"),
        QStringLiteral("Shows a slide rule with the C and D scales, logarithmic or linear, with a\n"
                       "table of readings and the calculation the setting performs (German\n"
                       "interface). Drag slide and cursor with the mouse, or move them with the\n"
                       "arrow keys.")};
    return rechenstab::ui::RunMainWindow(argc, argv, setup,
                                         [] { return std::make_unique<rechenstab::TForm1>(); });
}
