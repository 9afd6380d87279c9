#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the site's pages with their shared parts filled in.

Usage: expand_pages.py PARTS_DIR SITE_DIR

A line that is exactly "<!-- part NAME -->" in a SITE_DIR/*.html page is replaced by the
lines of PARTS_DIR/NAME.html (after its SPDX line), so that what every page of a kind carries
is written once. A part that does not exist fails the build.
"""
import pathlib
import re
import sys

PART = re.compile(r"^<!-- part ([a-z_]+) -->$")
SPDX = "<!-- SPDX-License-Identifier: MIT -->"


def part_lines(parts, name):
    path = parts / f"{name}.html"
    if not path.is_file():
        sys.exit(f"expand_pages: no part {name} ({path})")
    return [line for line in path.read_text(encoding="utf-8").splitlines() if line != SPDX]


def expand(page, parts):
    out = []
    for line in page.read_text(encoding="utf-8").splitlines():
        match = PART.match(line)
        out.extend(part_lines(parts, match.group(1)) if match else [line])
    page.write_text("\n".join(out) + "\n", encoding="utf-8")


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: expand_pages.py PARTS_DIR SITE_DIR")
    parts, site = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    for page in sorted(site.glob("*.html")):
        expand(page, parts)


main()
