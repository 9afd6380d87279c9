// SPDX-License-Identifier: MIT
#include "tools/rule_render/usage.h"

#include "tools/rule_render/options.h"

namespace rechenstab {

std::string RenderUsage() {
    const RenderOptions defaults;
    return "Usage: rule-render --program sliderule|foldedrule --out FILE.png [OPTION]...\n"
           "       rule-render --solve TASK --out FILE.png [OPTION]...\n"
           "       rule-render --check TASK [--answer RESULT] [OPTION]...\n"
           "       rule-render --series KIND [--level N] [--seed S] [--count K]\n"
           "\n"
           "Draws a program's rule without a window, exactly as its window shows it, writes\n"
           "it as a PNG and prints the slide offset and cursor position; for sliderule also\n"
           "the readings table and the task line. With --check it prints the verdict on a\n"
           "practice task instead, with --series the tasks of a practice series.\n"
           "\n"
           "  --program sliderule|foldedrule  which rule to draw (required, but for --solve\n"
           "                                  and --check, whose task picks it)\n"
           "  --out FILE.png                  the picture to write (required, but for\n"
           "                                  --check, which draws only when given it)\n"
           "  --size WxH                      paint-box size in pixels, each 1 to " +
           std::to_string(kMaxSide) +
           "\n"
           "                                  (default: the program's own layout)\n"
           "  --slide N                       slide offset in pixels (default " +
           std::to_string(defaults.slide) +
           ")\n"
           "  --cursor N                      cursor position in pixels (default " +
           std::to_string(defaults.cursor) +
           ");\n"
           "                                  the hairline stands at x = N + 60\n"
           "  --mode log|linear               scale kind, linear for sliderule only\n"
           "                                  (default log)\n"
           "  --multiply A B                  sets A · B: the slide's index over A on D, the\n"
           "                                  hairline over B on C (on the lower copy where\n"
           "                                  B lies beyond D's end); A and B above zero,\n"
           "                                  each brought into 1 … 10 (20 · 0,4 is set\n"
           "                                  as 2 · 4)\n"
           "  --add A B                       sets A + B on linear scales, sliderule only;\n"
           "                                  A and B from 0 to 10\n"
           "  --dpi N                         the screen's dpi the texts are sized for, 1 to\n"
           "                                  " +
           std::to_string(kMaxDpi) + " (default " + std::to_string(defaults.dpi) +
           "): more dpi, larger texts on\n"
           "                                  the same rule, not a finer picture; with\n"
           "                                  --width-mm the print resolution (default " +
           std::to_string(kDefaultPrintDpi) +
           ")\n"
           "  --scale R                       device pixels per pixel, 0.25 to 16 (default 1):\n"
           "                                  the same layout R times as wide and high\n"
           "  --width-mm W                    the scale that makes the picture W millimetres\n"
           "                                  wide at --dpi, recorded in the PNG, with lines\n"
           "                                  at least 0.2 mm thick: --width-mm 180 fits an\n"
           "                                  A4 page with margins\n"
           "  --least-pen P                   lines at least P device pixels wide, 1 to " +
           std::to_string(kMaxLeastPenPixels) +
           ",\n"
           "                                  as a web page draws a rule shrunk below one\n"
           "                                  device pixel per pixel: one CSS pixel's worth\n"
           "  --events \"down X Y; move X Y; up X Y; key NAME\"\n"
           "                                  mouse presses, moves and releases and keys\n"
           "                                  replayed on the paint box, after the start\n"
           "                                  state above; \"move X Y shift\" and\n"
           "                                  \"up X Y shift\" hold Shift (a tenth of the\n"
           "                                  travel), NAME is [Shift+][Ctrl+]Left, Right,\n"
           "                                  Up, Down, PageUp, PageDown, Home or End\n"
           "  -h, --help                      show this text and exit\n"
           "  --version                       show the version and exit\n"
           "\n"
           "Practice:\n"
           "  --solve TASK                    sets the rule to the task's solution and draws\n"
           "                                  it; the task picks program and mode; a last\n"
           "                                  line \"read 19,5 … 19,6 exact 19,53\" gives\n"
           "                                  what the practice accepts as read there, at\n"
           "                                  the readings' precision, and the exact result\n"
           "  --check TASK                    prints whether slide and cursor set the task:\n"
           "                                  \"Einstellung: richtig\", or \"Einstellung:\n"
           "                                  falsch – \" and what is off\n"
           "  --answer RESULT                 with --check: also the result read off, one\n"
           "                                  line \"Ergebnis: richtig\", \"Ergebnis: Komma\n"
           "                                  falsch – …\" or \"Ergebnis: falsch – …\"\n"
           "  --series KIND                   prints a series of tasks, one a line, and\n"
           "                                  draws nothing; KIND is mul, div, add, sub,\n"
           "                                  pimul, pidiv or read (reading D; on\n"
           "                                  foldedrule CF)\n"
           "  --level N                       the series' level, " +
           std::to_string(kMinLevel) + " to " + std::to_string(kMaxLevel) + " (default " +
           std::to_string(defaults.series.level) +
           ")\n"
           "  --seed S                        the series' seed, a whole number from 0 to\n"
           "                                  2^64 - 1 in 20 digits at most (default " +
           std::to_string(defaults.series.seed) +
           "):\n"
           "                                  the same seed, the same tasks, as on the\n"
           "                                  practice and worksheet pages\n"
           "  --count K                       how many tasks, 1 to " +
           std::to_string(kMaxSeriesCount) + " (default " + std::to_string(defaults.series.count) +
           ")\n"
           "\n"
           "Positions are paint-box pixels, x from the left edge. --multiply and --add set\n"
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
