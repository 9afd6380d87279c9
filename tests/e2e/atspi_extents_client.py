# SPDX-License-Identifier: MIT
"""Where a running program's accessible objects stand on the screen, after keys.

Usage: atspi_extents_client.py APP_NAME [KEY ...]

Waits for the application APP_NAME and its slider on the accessibility bus, presses each KEY
(xdotool's names, e.g. alt+l) through XTest, waits until the tree has settled, and prints one
line per object, fields separated by tabs:
  node  ROLE  NAME  X  Y  WIDTH  HEIGHT  SHOWING
X and Y are screen coordinates; SHOWING is 1 for an object the screen shows. Exits 1 with a line
on stderr when the program or its slider does not show up.
"""

import subprocess
import sys

import pyatspi

from atspi_bus import PATIENCE, application_named_in, descendants, print_line, pump

SETTLE = 1.0


def main(argv):
    app, keys = application_named_in(argv, __doc__)
    if not pump(PATIENCE, lambda: any(n.getRole() == pyatspi.ROLE_SLIDER
                                      for n in descendants(app))):
        print("atspi_extents_client: the application shows no slider", file=sys.stderr)
        return 1
    for key in keys:
        pump(0.2)
        subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=True)
        pump(SETTLE)
    pump(SETTLE)
    for node in descendants(app):
        try:
            box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        except NotImplementedError:
            continue
        showing = node.getState().contains(pyatspi.STATE_SHOWING)
        print_line("node", node.getRoleName(), node.name, box.x, box.y, box.width, box.height,
                   1 if showing else 0)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
