// SPDX-License-Identifier: MIT
#include <memory>

#include "sliderule/form1.h"
#include "ui/app.h"
#include "ui/command_line.h"
#include "ui/practice_panel.h"

// Starts the slide rule window, with or without practice. The command line is asked once, and that
// one answer picks the window's height, its desktop entry and the form's mode, so the three cannot
// disagree. The plain height of 723 is 39 more than the model's client height of 684, just as the
// practice height is 39 more than the form's.
int main(int argc, char** argv) {
    using rechenstab::ui::WithPractice;
    const WithPractice practice = rechenstab::ui::PracticeAsked(argc, argv);
    // The practice has a launcher entry of its own, which desktops match the window to.
    const rechenstab::ui::MainWindowSetup setup{
        {"sliderule",
         "Shows a slide rule with the C and D scales, logarithmic or linear, with a\n"
         "table of readings and the calculation the setting performs (German\n"
         "interface). Drag the slide by its C scale and the cursor by its yellow\n"
         "frame; with Shift held (Shift-drag) they move a tenth as far as the mouse.\n"
         "A double-click on the rule hides or shows the panel. The loupe under the\n"
         "rule shows it 2 to 8 times larger (mouse wheel), drawn afresh; a drag in it\n"
         "sets more finely. With --practice it sets tasks: the readings show once\n"
         "the task has been checked.",
         {{"T", "hide or show the panel, as a double-click does"}}},
        QSize(1180,
              practice == WithPractice::Yes ? 39 + rechenstab::TForm1::kPracticeClientHeight : 723),
        practice == WithPractice::Yes ? QStringLiteral("org.rechenstab.Rechenstab.Practice")
                                      : QStringLiteral("org.rechenstab.Rechenstab")};
    // The form goes in as a factory because a QWidget can only be built once a QApplication
    // exists, and none is made here.
    return rechenstab::ui::RunMainWindow(
        argc, argv, setup, [practice] { return std::make_unique<rechenstab::TForm1>(practice); });
}
