// SPDX-License-Identifier: MIT
#include "tools/rule_render/usage.h"

#include <string_view>

#include "tools/rule_render/option_table.h"

namespace rechenstab {
namespace {

// Where each option's help begins, beside its name or under a name too long for that.
constexpr std::size_t kHelpColumn = 34;

// Builds the name column first, then fills the help text's placeholders from the row and sets it
// at kHelpColumn. Widths are counted in bytes, which match columns on screen only while names and
// arguments are plain ASCII.
std::string OptionHelp(const OptionRow& row) {
    std::string text = "  ";
    if (!row.alias.empty())
        text.append(row.alias).append(", ");
    text += row.name;
    if (!row.argument.empty())
        text.append(" ").append(row.argument);
    // Two spaces at least stand between name and help. With the column at 34, a name part of 32
    // bytes keeps its help beside it, while one of 33 sends the help to the next line. The test
    // also keeps the unsigned subtraction below from wrapping round.
    if (text.size() + 2 > kHelpColumn)
        text += "\n" + std::string(kHelpColumn, ' ');
    else
        text.append(kHelpColumn - text.size(), ' ');
    const std::string help = FillOptionText(row.help, row);
    // A line break inside the help is followed by the same indent, so its further lines stay under
    // the first.
    for (const char c : help) {
        text += c;
        if (c == '\n')
            text.append(kHelpColumn, ' ');
    }
    return text + "\n";
}

}  // namespace

// Joins the synopsis, the option rows and the closing notes. The rows come from the option table,
// but the notes spell out option names by hand, so renaming an option means changing them here as
// well.
std::string RenderUsage() {
    const auto option = WrittenOption;
    std::string usage =
        "Usage: rule-render " + option("--program") + " " + option("--out") + " [OPTION]...\n" +
        "       rule-render " + option("--solve") + " " + option("--out") + " [OPTION]...\n" +
        "       rule-render " + option("--check") + " [" + option("--answer") + "] [OPTION]...\n" +
        "       rule-render " + option("--series") + " [" + option("--level") + "] [" +
        option("--seed") + "] [" + option("--count") + "]\n" +
        "\n"
        "Draws a program's rule without a window, exactly as its window shows it, writes\n"
        "it as a PNG and prints the slide offset and cursor position; for sliderule and\n"
        "schoolrule also the readings, one scale a line, and for sliderule the task line.\n"
        "With --check it prints the verdict on a practice task instead, with --series\n"
        "the tasks of a practice series.\n"
        "\n";
    bool practice = false;
    // The heading is written where a practice row follows one that is not, so the practice rows
    // have to stand together in the table: two separate groups would print it twice.
    for (const OptionRow& row : OptionTable()) {
        if (row.practice && !practice)
            usage += "\nPractice:\n";
        practice = row.practice;
        usage += OptionHelp(row);
    }
    // The size limit is taken from kMaxSide, so the text follows the constant when it changes.
    return usage +
           "\n"
           "Positions are paint-box pixels, x from the left edge. --program also takes a\n"
           "rule's id, schoolrule-rietz or schoolrule-darmstadt. --multiply and --add set\n"
           "slide, cursor and mode themselves and go with none of those options.\n"
           "A, B, R and W take a decimal comma or point. An option with one value may also\n"
           "be written with '=', as in --dpi=300; --multiply and --add take two arguments.\n"
           "Each option is given once. --multiply A B and --add A B take what --solve takes\n"
           "as \"A * B\" and \"A + B\".\n"
           "The PNG records dpi × R as its print resolution: --scale 3.125 prints the rule\n"
           "at its screen size in 300 dpi; with --width-mm it records --dpi.\n"
           "\n"
           "A TASK is written as the windows write it: \"2,3 · 3,4\", \"7,2 : 2,4\",\n"
           "\"3,5 + 4,2\", \"8,1 − 2,6\", \"2,5 · π\", \"7 : π\", or \"Ablesen D\" and\n"
           "\"Ablesen CF\" for reading the scale under the hairline; *, x, /, - and pi and a\n"
           "decimal point are read too. A --program or --mode given with it must be the\n"
           "task's own. --solve sets slide and cursor and goes without --slide and\n"
           "--cursor. A reading task is checked by its --answer alone, against what the\n"
           "hairline reads, with the power of ten of a value the task names\n"
           "(\"Ablesen D 347\"); such a value puts the hairline over it, again without\n"
           "--slide and --cursor. --series takes --program only to choose the rule, which\n"
           "must offer KIND.\n"
           "\n"
           "A PNG is written beside FILE.png and renamed over it when whole, so a failed\n"
           "write leaves what stood there; a device such as /dev/stdout is written to.\n"
           "\n"
           "Exit status: 0 when done (a check finds right or wrong alike), 1 when the PNG\n"
           "cannot be written or its picture not held in memory, or no font is found,\n"
           "2 for bad arguments, among them a picture more than " +
           std::to_string(kMaxSide) +
           " device pixels wide\n"
           "or high or none at all, an option given twice, a malformed task or answer, and\n"
           "a reading task without a value to --solve.\n";
}

}  // namespace rechenstab
