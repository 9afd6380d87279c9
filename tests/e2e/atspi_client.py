# SPDX-License-Identifier: MIT
"""A screen reader's view of a running program, through the AT-SPI registry.

Usage: atspi_client.py APP_NAME [KEY ...]

Waits for the application APP_NAME on the accessibility bus, then prints one line per finding,
fields separated by tabs:
  slider  NAME  DESCRIPTION  VALUE  MINIMUM  MAXIMUM  STEP
  table   NAME  COLUMN HEADERS joined by |  ROW HEADERS joined by |
  hidden  ROLE  NAME            (an object in the tree that is not visible)
  focus   ROLE  NAME            (the object with the focus at first, then each one focused while
                                Tab is pressed, until the slider is)
  key     KEY  VALUE EVENTS  WORDS EVENTS  VALUE  WORDS
for each KEY (xdotool's names, e.g. Right, shift+Right, ctrl+Right, Home, End), pressed through
XTest with the slider focused: how many value and description changes reached this client for
it, the slider's value after it and the words the last description change carried (empty when
it carried no text). Exits 1 with a line on stderr when the program or its slider does not
show up.
"""

import subprocess
import sys

import pyatspi

from atspi_bus import PATIENCE, application_named_in, descendants, print_line, pump

# After the first event of a key, how long to go on listening for more of the same key.
SETTLE = 0.5
MAX_TABS = 8


def find_role(app, role):
    for node in descendants(app):
        if node.getRole() == role:
            return node
    return None


def header_texts(table, count, header_of):
    texts = []
    for i in range(count):
        header = header_of(i)
        texts.append(header.name if header is not None else "")
    return "|".join(texts)


def press(key):
    subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=True)


def main(argv):
    app, keys = application_named_in(argv, __doc__)
    slider = None
    if not pump(PATIENCE, lambda: find_role(app, pyatspi.ROLE_SLIDER) is not None):
        print("atspi_client: the application shows no slider", file=sys.stderr)
        return 1
    slider = find_role(app, pyatspi.ROLE_SLIDER)
    value = slider.queryValue()
    print_line("slider", slider.name, slider.description, value.currentValue,
               value.minimumValue, value.maximumValue, value.minimumIncrement)

    table = find_role(app, pyatspi.ROLE_TABLE)
    if table is not None:
        t = table.queryTable()
        print_line("table", table.name, header_texts(t, t.nColumns, t.getColumnHeader),
                   header_texts(t, t.nRows, t.getRowHeader))

    for node in descendants(app):
        if not node.getState().contains(pyatspi.STATE_VISIBLE):
            print_line("hidden", node.getRoleName(), node.name)

    events = []

    def listen(event):
        events.append(event)

    pyatspi.Registry.registerEventListener(
        listen, "object:state-changed:focused", "object:property-change:accessible-value",
        "object:property-change:accessible-description", "object:value-changed")

    for node in descendants(app):
        if node.getState().contains(pyatspi.STATE_FOCUSED):
            print_line("focus", node.getRoleName(), node.name)

    def slider_focused():
        return slider.getState().contains(pyatspi.STATE_FOCUSED)

    tabs = 0
    while not slider_focused() and tabs < MAX_TABS:
        del events[:]
        press("Tab")
        tabs += 1
        pump(PATIENCE, lambda: any(e.type.startswith("object:state-changed:focused") and e.detail1
                                   for e in events))
        for e in events:
            if e.type.startswith("object:state-changed:focused") and e.detail1:
                print_line("focus", e.source.getRoleName(), e.source.name)
    if not slider_focused():
        print("atspi_client: Tab never reached the slider", file=sys.stderr)
        return 1

    for key in keys:
        pump(0.1)
        del events[:]
        press(key)
        pump(PATIENCE, lambda: any(e.source == slider for e in events))
        pump(SETTLE)
        value_events = [e for e in events if e.source == slider and
                        e.type in ("object:property-change:accessible-value", "object:value-changed")]
        word_events = [e for e in events if e.source == slider and
                       e.type == "object:property-change:accessible-description"]
        carried = word_events[-1].any_data if word_events else None
        words = carried if isinstance(carried, str) else ""
        print_line("key", key, len(value_events), len(word_events),
                   slider.queryValue().currentValue, words)
    pyatspi.Registry.deregisterEventListener(
        listen, "object:state-changed:focused", "object:property-change:accessible-value",
        "object:property-change:accessible-description", "object:value-changed")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
