#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Usage: catalogue_use_test.py [ROOT]

Holds the program's sources against catalogue/de.po: every id the C++ code asks Text,
CountedText or CatalogueSentence for and every name a web page asks the module for is in the
catalogue; where a call names its arguments, they are exactly the sentence's placeholders; and
every sentence of the catalogue is asked for somewhere outside the tests.
"""
import os
import re
import sys
import unittest

ROOT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                       os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "catalogue"))
import make_catalogue  # noqa: E402

SOURCE_FOLDERS = ["canvas", "core", "sliderule", "foldedrule", "schoolrule", "practice", "ui", "tools", "web",
                  "tests"]
SKIPPED_FOLDERS = {"node_modules"}
# Their calls ask for what the catalogue lacks, or for a made-up language's sentences, on purpose.
CATALOGUE_TESTS = {"tests/core/catalogue_test.cpp", "tests/core/catalogue_language_test.cpp"}

# A call of the catalogue's own functions, not a member or another namespace's function.
CALL = re.compile(r"(?<![\w.>:])(?:rechenstab::)?(Text|CountedText|CatalogueSentence|PageText)\s*\(")
STRING = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
ARGUMENT_NAME = re.compile(r'\{\s*"([A-Za-z_]\w*)"\s*,')
# An argument made ahead of the call: const TextArg scale{"scale", …};
NAMED_ARGUMENT = re.compile(r'TextArg\s+(\w+)\s*\{\s*"([A-Za-z_]\w*)"')
# How the web pages ask the module for a sentence by name.
PAGE_NAMES = [
    re.compile(r'data-[a-z]+-(?:texts|labels|names)(?:-touch)?="([^"]*)"'),
    re.compile(r'(?:ruleText|pageText|practice\.text|ws\.text|rs_rule_text|rp_practice_text|ws_text)'
               r'\(\s*"(\w+)"'),
]


def source_files(extensions):
    for folder in SOURCE_FOLDERS:
        for directory, subfolders, files in os.walk(os.path.join(ROOT, folder)):
            subfolders[:] = [s for s in subfolders if s not in SKIPPED_FOLDERS]
            for name in sorted(files):
                if name.endswith(extensions):
                    yield os.path.join(directory, name)


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def without_comments(code):
    # Line comments only: the sources write no block comments, and a // inside a string literal
    # ("https://…") is kept by requiring no quote after it on the line.
    return re.sub(r'//[^"\n]*$', "", code, flags=re.M)


def call_arguments(code, start):
    """The text between the parenthesis at `start` and its partner, and the top-level commas."""
    depth = 0
    commas = []
    i = start
    while i < len(code):
        c = code[i]
        if c == '"':
            match = STRING.match(code, i)
            i = match.end() if match else i + 1
            continue
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
            if depth == 0:
                return code[start + 1:i], [p - start - 1 for p in commas]
        elif c == "," and depth == 1:
            commas.append(i)
        i += 1
    return code[start + 1:], commas


def argument_names(arguments, named_args):
    """The placeholder names a call's written-out arguments fill; None where the code passes
    them on in a way the test cannot follow."""
    if not arguments:
        return []
    if not arguments.startswith("{"):
        return None
    inside, commas = call_arguments(arguments, 0)
    bounds = [-1] + commas + [len(inside)]
    names = []
    for start, end in zip(bounds, bounds[1:]):
        element = inside[start + 1:end].strip()
        match = ARGUMENT_NAME.match(element)
        if match:
            names.append(match.group(1))
        elif element in named_args:
            names.append(named_args[element])
        elif element:
            return None
    return names


def top_level(expression):
    """`expression` without what its brackets hold: the literals an id can be made of
    ("Id", or cond ? "Id" : "Other"), not those of a call inside it."""
    kept = []
    depth = 0
    i = 0
    while i < len(expression):
        c = expression[i]
        if c == '"':
            match = STRING.match(expression, i)
            end = match.end() if match else i + 1
            if depth == 0:
                kept.append(expression[i:end])
            i = end
            continue
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
        elif depth == 0:
            kept.append(c)
        i += 1
    return "".join(kept)


class Call:
    def __init__(self, path, line, function, ids, names):
        self.where = f"{os.path.relpath(path, ROOT)}:{line}"
        self.function = function
        self.ids = ids
        self.names = names  # None where the arguments are not written out in the call


def catalogue_calls():
    for path in source_files((".cpp", ".h")):
        if os.path.relpath(path, ROOT) in CATALOGUE_TESTS:
            continue
        code = without_comments(read(path))
        named_args = dict((v, n) for v, n in NAMED_ARGUMENT.findall(code))
        for match in CALL.finditer(code):
            inside, commas = call_arguments(code, match.end() - 1)
            first = inside[:commas[0]] if commas else inside
            ids = [make_catalogue.unquote(f'"{s}"', path, 0)
                   for s in STRING.findall(top_level(first))]
            if not ids:
                continue  # a definition, or an id the code passes on
            rest = inside[commas[0] + 1:] if commas else ""
            if match.group(1) == "CountedText":
                rest = rest[rest.find(",") + 1:] if "," in rest else ""
            line = code.count("\n", 0, match.start()) + 1
            yield Call(path, line, match.group(1), ids, argument_names(rest.strip(), named_args))


def page_names():
    for path in source_files((".js", ".html")):
        code = read(path)
        for pattern in PAGE_NAMES:
            for match in pattern.finditer(code):
                line = code.count("\n", 0, match.start()) + 1
                for name in match.group(1).split():
                    yield f"{os.path.relpath(path, ROOT)}:{line}", name


_, _, TABLE = make_catalogue.build(os.path.join(ROOT, "catalogue", "de.po"))


def placeholders(ident):
    forms, _ = TABLE[ident]
    names = set()
    for form in forms:
        names |= set(make_catalogue.PLACEHOLDER.findall(form))
    return names


class CatalogueUse(unittest.TestCase):
    def test_the_code_asks_for_sentences_there_are(self):
        calls = list(catalogue_calls())
        self.assertGreater(len(calls), 0, "no call of Text found: the search is broken")
        for call in calls:
            for ident in call.ids:
                with self.subTest(call.where):
                    self.assertTrue(ident in TABLE, f"{call.where}: no sentence {ident}")

    def test_each_call_fills_exactly_its_sentences_placeholders(self):
        for call in catalogue_calls():
            if call.names is None or call.function in ("CatalogueSentence", "PageText"):
                continue
            for ident in call.ids:
                if ident not in TABLE:
                    continue
                with self.subTest(f"{call.where} {ident}"):
                    self.assertEqual(sorted(set(call.names)), sorted(placeholders(ident)),
                                     f"{call.where}: {ident} is filled with {call.names}")
                    counted = TABLE[ident][1]
                    self.assertEqual(call.function == "CountedText", counted,
                                     f"{call.where}: {ident} counts: {counted}")

    def test_the_pages_ask_for_sentences_there_are_without_placeholders(self):
        asked = list(page_names())
        self.assertGreater(len(asked), 0, "no page asks for a text: the search is broken")
        for where, name in asked:
            with self.subTest(where):
                self.assertTrue(name in TABLE, f"{where}: no sentence {name}")
                # The module fills only TextTooLong before handing it to a page.
                if name != "TextTooLong" and name in TABLE:
                    self.assertEqual(placeholders(name), set(), f"{where}: {name}")

    def test_every_sentence_is_asked_for(self):
        used = set()
        word = re.compile(r"\b\w+\b")
        for path in source_files((".cpp", ".h", ".js", ".html")):
            if os.path.relpath(path, ROOT).startswith("tests" + os.sep):
                continue
            used |= set(word.findall(read(path)))
        for ident in TABLE:
            with self.subTest(ident):
                self.assertTrue(ident in used, f"nothing asks for {ident}")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
