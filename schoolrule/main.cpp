// SPDX-License-Identifier: MIT
#include <memory>

#include "schoolrule/form_schulstab.h"
#include "ui/app.h"
#include "ui/command_line.h"
#include "ui/practice_panel.h"

// Starts the school rule program: it picks the rule from the command line, settles whether
// practice is on, and hands a window setup and a factory for the window to RunMainWindow. The rule
// comes first because both the practice choice and the window's height depend on it.
int main(int argc, char** argv) {
    using rechenstab::ui::WithPractice;
    const rechenstab::ui::ProgramOption system{
        "system", {"rietz", "darmstadt"}, "the rule the window opens with (default rietz)"};
    // The values listed in the option must be names that SystemNamed finds, as its result is
    // dereferenced at once.
    const rechenstab::RuleDescription& rule =
        *rechenstab::TSchulstab::SystemNamed(rechenstab::ui::OptionValue(argc, argv, system));
    // A rule with no kinds of task yet opens without the practice panel.
    const WithPractice practice =
        rule.PracticeKinds.empty() ? WithPractice::No : rechenstab::ui::PracticeAsked(argc, argv);
    // Without practice the opening height is 39 + 500 + 196 = 735.
    const rechenstab::ui::MainWindowSetup setup{
        {"schoolrule",
         "Shows a school slide rule of System Rietz (L K A, B CI C, D S ST T) or\n"
         "System Darmstadt (L K A, B CI C, D P S T, on the slide's back LL1 LL2 LL3),\n"
         "with the readings of every scale under the hairline (German interface).\n"
         "Drag the slide by its scales and the cursor by its yellow frame; with Shift\n"
         "held (Shift-drag) they move a tenth as far as the mouse. The panel chooses\n"
         "the system and turns the slide over. The loupe under the rule shows it 2 to\n"
         "8 times larger (mouse wheel), drawn afresh; a drag in it sets more finely.\n"
         "With --practice it sets tasks below the rule.",
         {{"W", "turn the slide over (System Darmstadt)"}},
         {system}},
        QSize(1216, 39 + rechenstab::SchoolRuleModel::kBoxHeight +
                        (practice == WithPractice::Yes ? rechenstab::ui::PracticePanel::kHeight
                                                       : rechenstab::TSchulstab::kPanelHeight)),
        QStringLiteral("org.rechenstab.Rechenstab.School")};
    // The window is made inside the call and not before it, since a Qt widget needs the
    // application object to exist and main creates none itself.
    return rechenstab::ui::RunMainWindow(argc, argv, setup, [&rule, practice] {
        return std::make_unique<rechenstab::TSchulstab>(rule, practice);
    });
}
