// SPDX-License-Identifier: MIT
#include <memory>

#include "sliderule/form1.h"
#include "ui/app.h"

int main(int argc, char** argv) {
    const rechenstab::ui::MainWindowSetup setup{
        {"sliderule",
         "Shows a slide rule with the C and D scales, logarithmic or linear, with a\n"
         "table of readings and the calculation the setting performs (German\n"
         "interface). Drag the slide by its C scale and the cursor by its yellow\n"
         "frame; with Shift held (Shift-drag) they move a tenth as far as the mouse.\n"
         "A double-click on the rule hides or shows the panel.",
         {}},
        QSize(1180, 723),
        QStringLiteral("org.rechenstab.Rechenstab")};
    return rechenstab::ui::RunMainWindow(argc, argv, setup,
                                         [] { return std::make_unique<rechenstab::TForm1>(); });
}
