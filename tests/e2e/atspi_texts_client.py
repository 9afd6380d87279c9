# SPDX-License-Identifier: MIT
"""What a running program shows in the objects a screen reader reads out, through the AT-SPI
registry.

Usage: atspi_texts_client.py APP_NAME

Prints one line per notification, combo box and slider of APP_NAME, in the tree's order, fields
separated by tabs:
  ROLE  TEXT  DESCRIPTION
with TEXT what the object shows (its text, or its name where it has none). Exits 1 with a line
on stderr when the program does not show up.
"""

import sys

import pyatspi

from atspi_bus import descendants, find_application, print_line

ROLES = (pyatspi.ROLE_NOTIFICATION, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_SLIDER)


def shown(node):
    try:
        text = node.queryText()
    except NotImplementedError:
        return node.name
    return text.getText(0, text.characterCount)


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    app = find_application(argv[1])
    if app is None:
        print(f"atspi_texts_client: no application {argv[1]!r} on the accessibility bus",
              file=sys.stderr)
        return 1
    for node in descendants(app):
        if node.getRole() in ROLES:
            print_line(node.getRoleName(), shown(node), node.description)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
