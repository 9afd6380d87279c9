#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""catalogue/make_catalogue.py: what it refuses in a .po file, and the table it makes of one."""
import os
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
GENERATOR = os.path.join(ROOT, "catalogue", "make_catalogue.py")

HEADER = 'msgid ""\nmsgstr ""\n"Plural-Forms: nplurals=2; plural=(n != 1);\\n"\n\n'


def run(po_text):
    with tempfile.TemporaryDirectory() as folder:
        po = os.path.join(folder, "xx.po")
        cpp = os.path.join(folder, "table.cpp")
        with open(po, "w", encoding="utf-8") as f:
            f.write(po_text)
        done = subprocess.run([sys.executable, GENERATOR, po, cpp], capture_output=True,
                              text=True)
        if done.returncode != 0:
            return done, None
        with open(cpp, encoding="utf-8") as f:
            return done, f.read()


class Refusals(unittest.TestCase):
    CASES = [
        ("no id", HEADER + 'msgid "Hallo"\nmsgstr ""\n', "without its id"),
        ("an id twice",
         HEADER + 'msgctxt "A"\nmsgid "x"\nmsgstr ""\n\nmsgctxt "A"\nmsgid "y"\nmsgstr ""\n',
         "the id A twice"),
        ("a stray brace", HEADER + 'msgctxt "A"\nmsgid "{a} und {"\nmsgstr ""\n', "brace"),
        ("a brace round no name", HEADER + 'msgctxt "A"\nmsgid "{1a}"\nmsgstr ""\n', "brace"),
        ("a translation losing a placeholder",
         HEADER + 'msgctxt "A"\nmsgid "{a} auf {b}"\nmsgstr "{a} on"\n', "differ"),
        ("a translation with a new placeholder",
         HEADER + 'msgctxt "A"\nmsgid "{a}"\nmsgstr "{a} {c}"\n', "differ"),
        ("a counted entry short of a form",
         HEADER + 'msgctxt "A"\nmsgid "eins"\nmsgid_plural "{n}"\nmsgstr[0] "one"\n',
         "lacks msgstr[1]"),
        ("a counted entry with a form too many",
         HEADER + 'msgctxt "A"\nmsgid "eins"\nmsgid_plural "{n}"\nmsgstr[0] "one"\n'
         'msgstr[1] "{n}"\nmsgstr[2] "{n}"\n', "more than 2 forms"),
        ("a counted form with a placeholder neither source has",
         HEADER + 'msgctxt "A"\nmsgid "eins"\nmsgid_plural "{n}"\nmsgstr[0] "{m}"\n'
         'msgstr[1] "{n}"\n', "differ"),
        ("an unknown escape", HEADER + 'msgctxt "A"\nmsgid "a\\qb"\nmsgstr ""\n', "escape"),
        ("a plural expression that is no arithmetic",
         'msgid ""\nmsgstr ""\n"Plural-Forms: nplurals=2; plural=system(n);\\n"\n', "cannot read"),
        ("the header missing", 'msgctxt "A"\nmsgid "x"\nmsgstr ""\n', "header"),
    ]

    def test_refused_with_the_fault_named(self):
        for what, po, fault in self.CASES:
            with self.subTest(what):
                done, _ = run(po)
                self.assertEqual(done.returncode, 1, done.stderr)
                self.assertIn(fault, done.stderr)
                self.assertIn("xx.po:", done.stderr)


class Table(unittest.TestCase):
    def test_source_language_sentences_escaped_sorted_and_counted(self):
        done, table = run(
            HEADER +
            '#. a comment\nmsgctxt "B"\nmsgid ""\n"Zeile \\"eins\\"\\n"\n"zwei"\nmsgstr ""\n\n'
            'msgctxt "A"\nmsgid "eine Aufgabe"\nmsgid_plural "{count} Aufgaben"\n'
            'msgstr[0] ""\nmsgstr[1] ""\n')
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertIn('{"Zeile \\"eins\\"\\nzwei"}', table)
        self.assertIn('{"eine Aufgabe", "{count} Aufgaben"}', table)
        self.assertLess(table.index('{"A", kForms0, true}'), table.index('{"B", kForms1, false}'))
        self.assertIn("const unsigned long form = ((n != 1));", table)

    def test_translation_replaces_the_source(self):
        done, table = run(HEADER + 'msgctxt "A"\nmsgid "{a} auf {b}"\nmsgstr "{b} gets {a}"\n')
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertIn('{"{b} gets {a}"}', table)
        self.assertNotIn("auf", table)


if __name__ == "__main__":
    unittest.main()
