# SPDX-License-Identifier: MIT
"""What the AT-SPI test clients share: waiting on the bus, finding the program named on their
command line, and printing what they heard as tab-separated lines."""

import os
import sys
import time

import pyatspi
from gi.repository import GLib

PATIENCE = 20.0


def pump(seconds, until=lambda: False):
    """Delivers the bus's events to the listeners for `seconds` or until `until()` holds."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        if until():
            return True
        time.sleep(0.01)
    return until()


def descendants(node):
    """Every object below `node`, depth first; children that vanished on the way are skipped."""
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def find_application(name):
    found = []

    def look():
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == name:
                found.append(app)
                return True
        return False

    pump(PATIENCE, look)
    return found[0] if found else None


def application_named_in(argv, usage):
    """The application argv[1] names, and the arguments after it. Without a name the client
    exits with 2, when no such application is on the accessibility bus with 1."""
    client = os.path.splitext(os.path.basename(argv[0]))[0]
    if len(argv) < 2:
        print(usage, file=sys.stderr)
        sys.exit(2)
    app = find_application(argv[1])
    if app is None:
        print(f"{client}: no application {argv[1]!r} on the accessibility bus", file=sys.stderr)
        sys.exit(1)
    return app, argv[2:]


def field(text):
    return (text or "").replace("\t", " ").replace("\n", " ")


def print_line(*fields):
    print("\t".join(field(str(f)) for f in fields), flush=True)
