# SPDX-License-Identifier: MIT
"""What a screen reader is told while keys work a program, through the AT-SPI registry.

Usage: atspi_announce_client.py APP_NAME STEP ...

Waits for the application APP_NAME on the accessibility bus, then takes each STEP in turn
through XTest (xdotool): a key by xdotool's name (Tab, Return, space ...), or "type:TEXT" to type
TEXT. A STEP ending in "!" is expected to make the program tell something; the client waits for
that. After each step it prints one line, fields separated by tabs:
  step  STEP  EVENTS  ROLE  NAME  WORDS
with how many description changes carrying words reached it for the step, and of the last one
the role and name of the object it came from and the words it carried (empty when none came).
Exits 1 with a line on stderr when the program does not show up.
"""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

PATIENCE = 20.0
# After a step, how long to go on listening for more of what it told.
SETTLE = 0.5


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


def field(text):
    return (text or "").replace("\t", " ").replace("\n", " ")


def print_line(*fields):
    print("\t".join(field(str(f)) for f in fields), flush=True)


def take(step):
    if step.startswith("type:"):
        subprocess.run(["xdotool", "type", "--delay", "20", step[len("type:"):]], check=True)
    else:
        subprocess.run(["xdotool", "key", "--clearmodifiers", step], check=True)


def main(argv):
    if len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    app_name, steps = argv[1], argv[2:]
    if find_application(app_name) is None:
        print(f"atspi_announce_client: no application {app_name!r} on the accessibility bus",
              file=sys.stderr)
        return 1

    told = []

    def listen(event):
        if isinstance(event.any_data, str) and event.any_data:
            told.append((event.source.getRoleName(), event.source.name, event.any_data))

    pyatspi.Registry.registerEventListener(listen, "object:property-change:accessible-description")
    for step in steps:
        expected = step.endswith("!")
        key = step[:-1] if expected else step
        pump(0.1)
        del told[:]
        take(key)
        if expected:
            pump(PATIENCE, lambda: bool(told))
        pump(SETTLE)
        role, name, words = told[-1] if told else ("", "", "")
        print_line("step", key, len(told), role, name, words)
    pyatspi.Registry.deregisterEventListener(listen,
                                             "object:property-change:accessible-description")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
