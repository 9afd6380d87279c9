# SPDX-License-Identifier: MIT
"""What a screen reader is told while keys work a program, through the AT-SPI registry.

Usage: atspi_announce_client.py APP_NAME STEP ...

Waits for the application APP_NAME on the accessibility bus, then takes each STEP in turn
through XTest (xdotool): a key by xdotool's name (Tab, Return, space ...), or "type:TEXT" to type
TEXT. A STEP ending in "!" is expected to make the program tell something; the client waits for
that. After each step it prints one line, fields separated by tabs:
  step  STEP  EVENTS  ROLE  NAME  SHOWN
with how many notifications showed themselves with words for the step, and of the last one its
role, its name (the words a screen reader reads out) and the text it shows (empty when none
came).
Exits 1 with a line on stderr when the program does not show up.
"""

import subprocess
import sys

import pyatspi

from atspi_bus import PATIENCE, application_named_in, print_line, pump

# After a step, how long to go on listening for more of what it told.
SETTLE = 0.5


def take(step):
    if step.startswith("type:"):
        subprocess.run(["xdotool", "type", "--delay", "20", step[len("type:"):]], check=True)
    else:
        subprocess.run(["xdotool", "key", "--clearmodifiers", step], check=True)


def main(argv):
    _, steps = application_named_in(argv, __doc__)

    told = []

    def listen(event):
        source = event.source
        if event.detail1 and source.getRole() == pyatspi.ROLE_NOTIFICATION and source.name:
            text = source.queryText()
            told.append((source.getRoleName(), source.name, text.getText(0, text.characterCount)))

    pyatspi.Registry.registerEventListener(listen, "object:state-changed:showing")
    for step in steps:
        expected = step.endswith("!")
        key = step[:-1] if expected else step
        pump(0.1)
        del told[:]
        take(key)
        if expected:
            pump(PATIENCE, lambda: bool(told))
        pump(SETTLE)
        role, name, shown = told[-1] if told else ("", "", "")
        print_line("step", key, len(told), role, name, shown)
    pyatspi.Registry.deregisterEventListener(listen, "object:state-changed:showing")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
