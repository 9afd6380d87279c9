#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Usage: check_font.py FONT TEXT_FILE

Fails, naming them, when FONT has no glyph for a character of TEXT_FILE (line ends aside):
a subset that dropped one would draw nothing where the rule shows that character."""
import sys

from fontTools.ttLib import TTFont


def main(font_path, text_path):
    with open(text_path, encoding="utf-8") as text_file:
        needed = set(text_file.read()) - {"\n"}
    mapped = TTFont(font_path)["cmap"].getBestCmap()
    missing = sorted(c for c in needed if ord(c) not in mapped or mapped[ord(c)] == ".notdef")
    if missing:
        names = ", ".join(f"U+{ord(c):04X} {c!r}" for c in missing)
        print(f"{font_path} lacks {names}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
