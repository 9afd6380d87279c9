# SPDX-License-Identifier: MIT
"""The page Chromium shows as a screen reader reads it, through the AT-SPI registry.

Usage: atspi_page.py

Waits for a page with a slider in Chromium on the accessibility bus, then prints one line per
finding, fields separated by tabs:
  slider  NAME  VALUE  VALUE TEXT
  table   NAME
  cell    TEXT  COLUMN HEADERS joined by |  ROW HEADERS joined by |
for each of the page's tables and each of their cells that is no header, as Chromium relates
them. Exits 1 with a line on stderr when Chromium or the page's slider does not show up.
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

import pyatspi  # noqa: E402
from gi.repository import Atspi  # noqa: E402

from atspi_bus import PATIENCE, descendants, find_application, print_line, pump  # noqa: E402


def in_pages(app, role):
    """The objects of `role` inside the web documents, not in the browser's own window."""
    return [node for document in descendants(app) if document.getRole() == pyatspi.ROLE_DOCUMENT_WEB
            for node in descendants(document) if node.getRole() == role]


def names(headers):
    return "|".join(header.name for header in headers)


def main():
    app = find_application("Chromium")
    if app is None:
        print("atspi_page: no Chromium on the accessibility bus", file=sys.stderr)
        return 1
    if not pump(PATIENCE, lambda: in_pages(app, pyatspi.ROLE_SLIDER)):
        print("atspi_page: the page shows no slider", file=sys.stderr)
        return 1
    for slider in in_pages(app, pyatspi.ROLE_SLIDER):
        attributes = dict(a.split(":", 1) for a in slider.getAttributes())
        print_line("slider", slider.name, slider.queryValue().currentValue, attributes.get("valuetext", ""))
    for table in in_pages(app, pyatspi.ROLE_TABLE):
        print_line("table", table.name)
        for cell in descendants(table):
            if cell.getRole() == pyatspi.ROLE_TABLE_CELL:
                print_line("cell", cell.name, names(Atspi.TableCell.get_column_header_cells(cell)),
                           names(Atspi.TableCell.get_row_header_cells(cell)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
