// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string_view>

namespace rechenstab {

// The words about the rule that the desktop windows and the web pages show, in one German
// wording for all of them. Each is UTF-8 ending in a NUL, so that the C functions of the web
// module can hand it out as it is. Sentences end with their stop, so that a front end may show
// several in a row, joined by a space.

inline constexpr char kSlideRuleName[] = "Rechenstab";
inline constexpr char kFoldedRuleName[] = "Rechenstab mit CF/DF-Skalen";

// What the keys do once the rule has the focus; the help a screen reader gives on the rule.
inline constexpr char kRuleKeysHelp[] =
    "Mit der Tastatur, wenn der Stab den Fokus hat: ← und → schieben den Läufer um einen "
    "Bildpunkt, mit Umschalt um zehn; mit Strg schieben sie ebenso die Zunge. ↑ und ↓ wirken "
    "wie → und ←, Bild auf und Bild ab wie Umschalt mit → und ←. Pos1 stellt den "
    "Läuferstrich auf den linken Index von D, Ende auf den rechten.";

// How the mouse moves the parts of the C/D rule; '\n' where the window's panel breaks the
// lines, which is narrow beside the readings table.
inline constexpr char kSlideRuleMouseHelp[] =
    "Linker Mausklick auf die jeweils obere Skale\n"
    "und Bewegung der Maus verschiebt den Stabteil.\n"
    "Der Läufer wird durch Klicken auf den gelben\n"
    "Rahmen verschoben.";

inline constexpr char kFoldedRuleMouseHelp[] =
    "Die Zunge und den Läufer (an seinen gelben Laschen) mit der Maus oder dem Finger ziehen.";

inline constexpr char kFineDragHelp[] =
    "Wer beim Ziehen die Umschalttaste hält, bewegt Zunge oder Läufer nur ein Zehntel so weit "
    "wie die Maus.";

inline constexpr char kPanelToggleHelp[] =
    "Ein Doppelklick auf den Stab blendet die Tafel aus und wieder ein.";

// Only on the web pages, in place of the three above where a finger works the rule: a finger
// has no Shift, and two taps are two tries at a part, so the loupe and the button do that.
inline constexpr char kSlideRuleTouchHelp[] =
    "Ein Finger, der quer über die jeweils\n"
    "obere Skale zieht, verschiebt den Stabteil;\n"
    "den Läufer nimmt er an seinem gelben Rahmen.\n"
    "Auf und ab rollt er die Seite.";
inline constexpr char kFineDragTouchHelp[] =
    "Wer in der Lupe zieht, bewegt Zunge oder Läufer so viel feiner, wie sie vergrößert.";
inline constexpr char kPanelToggleTouchHelp[] =
    "Der Knopf „Tafel“ blendet die Tafel aus und wieder ein.";

// The loupe's name, on the button that shows or hides it too, and what it does.
inline constexpr char kLoupeName[] = "Lupe";
inline constexpr char kLoupeHelp[] =
    "Die Lupe zeigt den Stab um den Läuferstrich zwei- bis achtfach vergrößert (Mausrad); wer "
    "in ihr zieht, stellt feiner ein.";
// After kRuleKeysHelp, in the windows and on the web pages.
inline constexpr char kLoupeKeyHelp[] = "L blendet die Lupe ein und aus.";

// After kLoupeKeyHelp, in the windows and on the web pages, for the field a digit typed on the
// rule opens.
inline constexpr char kValueKeyHelp[] =
    "Eine Ziffer oder ein Komma öffnet ein Feld, das den Stab auf eine getippte Zahl stellt.";
inline constexpr char kValueEntryName[] = "Wert einstellen";
inline constexpr char kValueEntryHelp[] =
    "Die Eingabetaste stellt den Läuferstrich über die Zahl auf D, Umschalt mit der "
    "Eingabetaste über die Zahl auf C. Strg mit der Eingabetaste stellt den linken Index der "
    "Zunge über die Zahl auf D, Strg und Umschalt den rechten. Esc schließt das Feld.";
// Only for the C/D rule, which has the panel: "the Tafel", as the web pages' button names it.
inline constexpr char kPanelKeyHelp[] = "T blendet die Tafel aus und wieder ein.";

// Only on the web pages: in the window, Esc closes the folded rule.
inline constexpr char kBackToStartPageHelp[] = "Esc führt zur Übersicht zurück.";

struct NamedRuleText {
    // The constant's name without its k, as the web pages ask for the text.
    std::string_view Name;
    const char* Text;
};

// Every text above, by name.
std::span<const NamedRuleText> RuleTexts();

// The text of that name, or nullptr when there is none.
const char* RuleTextNamed(std::string_view name);

}  // namespace rechenstab
