# SPDX-License-Identifier: MIT
"""A running program's accessible tree as a screen reader finds it, before and after keys.

Usage: atspi_tree_client.py APP_NAME [KEY ...]

Waits for the application APP_NAME and its slider on the accessibility bus and prints its tree;
then presses each KEY (xdotool's names, e.g. alt+l) through XTest and, once the tree has
stopped changing, prints it again. One line per object, fields separated by tabs:
  node  STEP  ROLE  NAME  VISIBLE  DESCRIPTION
STEP is 0 for the tree before the first key and n after the n-th; VISIBLE is 1 for an object
the screen shows and 0 for one it does not. Exits 1 with a line on stderr when the program or its
slider does not show up.
"""

import subprocess
import sys

import pyatspi

from atspi_bus import PATIENCE, application_named_in, descendants, print_line, pump

# After a change of the tree, how long to go on listening for more.
SETTLE = 0.5


def has_slider(app):
    return any(node.getRole() == pyatspi.ROLE_SLIDER for node in descendants(app))


def print_tree(app, step):
    for node in descendants(app):
        visible = node.getState().contains(pyatspi.STATE_VISIBLE)
        print_line("node", step, node.getRoleName(), node.name, 1 if visible else 0,
                   node.description)


def main(argv):
    app, keys = application_named_in(argv, __doc__)
    if not pump(PATIENCE, lambda: has_slider(app)):
        print("atspi_tree_client: the application shows no slider", file=sys.stderr)
        return 1
    print_tree(app, 0)

    changes = []

    def listen(event):
        changes.append(event)

    kinds = ("object:children-changed", "object:state-changed:visible",
             "object:state-changed:showing")
    pyatspi.Registry.registerEventListener(listen, *kinds)
    for step, key in enumerate(keys, start=1):
        pump(0.1)
        del changes[:]
        subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=True)
        pump(PATIENCE, lambda: bool(changes))
        # Until a whole SETTLE passes without another change.
        while True:
            seen = len(changes)
            pump(SETTLE)
            if len(changes) == seen:
                break
        print_tree(app, step)
    pyatspi.Registry.deregisterEventListener(listen, *kinds)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
