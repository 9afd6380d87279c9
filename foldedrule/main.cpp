// SPDX-License-Identifier: MIT
#include <memory>

#include "foldedrule/form_frstab.h"
#include "ui/app.h"
#include "ui/command_line.h"
#include "ui/practice_panel.h"

// Starts the slide rule window. The practice choice is read from the command line first, because
// both the starting height and the form built later depend on it; the exit code is whatever the
// window's run returns.
int main(int argc, char** argv) {
    using rechenstab::ui::WithPractice;
    const WithPractice practice = rechenstab::ui::PracticeAsked(argc, argv);
    const rechenstab::ui::MainWindowSetup setup{
        {"foldedrule",
         "Shows a slide rule with the folded scales CF and DF above C and D (German\n"
         "interface). Drag the slide by its scales and the cursor by its yellow tabs;\n"
         "with Shift held (Shift-drag) they move a tenth as far as the mouse. The\n"
         "loupe under the rule shows it 2 to 8 times larger (mouse wheel), drawn\n"
         "afresh; a drag in it sets more finely. With --practice it sets tasks below\n"
         "the rule.",
         {{"Esc", "close the window (with --practice: from the rule only)"}}},
        QSize(927,
              467 + (practice == WithPractice::Yes ? rechenstab::ui::PracticePanel::kHeight : 0)),
        QStringLiteral("org.rechenstab.Rechenstab.Folded")};
    // The form is built by a callback, which holds its own copy of the choice, so the form and the
    // height reserved for the panel agree.
    return rechenstab::ui::RunMainWindow(
        argc, argv, setup, [practice] { return std::make_unique<rechenstab::TFrstab>(practice); });
}
