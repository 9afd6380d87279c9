#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Usage: make_catalogue.py CATALOGUE.po OUTPUT.cpp

Turns a gettext catalogue into the C++ table core/catalogue.cpp looks sentences up in. Each
entry's msgctxt is its id, its msgid the sentence in the source language, German; msgstr is the
sentence in the catalogue's language, or empty where that is the source language. A counted
sentence has msgid_plural and msgstr[0..n-1], picked by the Plural-Forms expression of the
header (a C expression in n, so it is written into the table as it stands).

Fails, naming the line, on what would otherwise reach a user as a wrong text: an entry without
an id, an id given twice, a brace that opens no {placeholder}, a translation whose placeholders
differ from its source's, a counted entry with another number of forms than the header says.
"""
import re
import sys

PLACEHOLDER = re.compile(r"\{([A-Za-z_][A-Za-z0-9_]*)\}")
PLURAL_FORMS = re.compile(r"nplurals\s*=\s*(\d+)\s*;\s*plural\s*=\s*([^;]+);?")
# A gettext plural expression holds nothing but these: it becomes C++ code as it stands.
PLURAL_EXPRESSION = re.compile(r"[n0-9\s()?:!=<>%&|+\-*/]+")


class CatalogueError(Exception):
    pass


def unquote(text, path, line):
    if len(text) < 2 or text[0] != '"' or text[-1] != '"':
        raise CatalogueError(f"{path}:{line}: a string in double quotes expected")
    body = text[1:-1]
    out = []
    i = 0
    escapes = {"n": "\n", "t": "\t", '"': '"', "\\": "\\"}
    while i < len(body):
        c = body[i]
        if c == "\\":
            if i + 1 >= len(body) or body[i + 1] not in escapes:
                raise CatalogueError(f"{path}:{line}: unknown escape in {text}")
            out.append(escapes[body[i + 1]])
            i += 2
        elif c == '"':
            raise CatalogueError(f"{path}:{line}: unescaped quote in {text}")
        else:
            out.append(c)
            i += 1
    return "".join(out)


def read_entries(path):
    """The .po file's entries as dicts of keyword -> text, each with the line it starts on."""
    entries = []
    entry = None
    keyword = None
    with open(path, encoding="utf-8") as po:
        for number, raw in enumerate(po, 1):
            line = raw.strip()
            if not line or line.startswith("#"):
                if not line and entry is not None:
                    entries.append(entry)
                    entry = None
                continue
            if line.startswith('"'):
                if entry is None or keyword is None:
                    raise CatalogueError(f"{path}:{number}: a continued string outside an entry")
                entry[keyword] += unquote(line, path, number)
                continue
            match = re.match(r"(msgctxt|msgid_plural|msgid|msgstr(?:\[\d+\])?)\s+(.*)$", line)
            if not match:
                raise CatalogueError(f"{path}:{number}: cannot read: {line}")
            keyword = match.group(1)
            if entry is None:
                entry = {"line": number}
            if keyword in entry:
                raise CatalogueError(f"{path}:{number}: {keyword} twice in one entry")
            entry[keyword] = unquote(match.group(2), path, number)
    if entry is not None:
        entries.append(entry)
    return entries


def placeholders(sentence, path, line):
    names = PLACEHOLDER.findall(sentence)
    if "{" in PLACEHOLDER.sub("", sentence) or "}" in PLACEHOLDER.sub("", sentence):
        raise CatalogueError(f"{path}:{line}: a brace that is no {{placeholder}}: {sentence!r}")
    return sorted(set(names))


def plural_rule(header, path, line):
    for field in header.split("\n"):
        if field.startswith("Plural-Forms:"):
            match = PLURAL_FORMS.search(field)
            if not match or not PLURAL_EXPRESSION.fullmatch(match.group(2)):
                raise CatalogueError(f"{path}:{line}: cannot read {field}")
            return int(match.group(1)), match.group(2).strip()
    return 2, "n != 1"


def build(path):
    entries = read_entries(path)
    if not entries or entries[0].get("msgid") != "" or "msgctxt" in entries[0]:
        raise CatalogueError(f"{path}:1: the header entry (msgid \"\") must come first")
    header = entries[0]
    nplurals, plural = plural_rule(header.get("msgstr", ""), path, header["line"])
    table = {}
    for entry in entries[1:]:
        line = entry["line"]
        if "msgctxt" not in entry or not entry["msgctxt"]:
            raise CatalogueError(f"{path}:{line}: an entry without its id in msgctxt")
        ident = entry["msgctxt"]
        if not re.fullmatch(r"[A-Za-z0-9_.]+", ident):
            raise CatalogueError(f"{path}:{line}: the id {ident!r} is not letters, digits, _ and .")
        if ident in table:
            raise CatalogueError(f"{path}:{line}: the id {ident} twice")
        if "msgid" not in entry:
            raise CatalogueError(f"{path}:{line}: {ident} has no msgid")
        if "msgid_plural" in entry:
            sources = [entry["msgid"]] + [entry["msgid_plural"]] * (nplurals - 1)
            forms = []
            for n in range(nplurals):
                key = f"msgstr[{n}]"
                if key not in entry:
                    raise CatalogueError(f"{path}:{line}: {ident} lacks {key}")
                forms.append(entry[key])
            if any(k.startswith("msgstr[") and k not in
                   {f"msgstr[{n}]" for n in range(nplurals)} for k in entry):
                raise CatalogueError(f"{path}:{line}: {ident} has more than {nplurals} forms")
            if all(not form for form in forms):
                # The source language: its singular and plural are the forms.
                forms = [entry["msgid"], entry["msgid_plural"]]
                if nplurals != 2:
                    raise CatalogueError(f"{path}:{line}: {ident} needs its {nplurals} forms")
            elif not all(forms):
                raise CatalogueError(f"{path}:{line}: {ident} has an empty form")
        else:
            if any(k.startswith("msgstr[") for k in entry):
                raise CatalogueError(f"{path}:{line}: {ident} has msgstr[n] but no msgid_plural")
            sources = [entry["msgid"]]
            forms = [entry.get("msgstr") or entry["msgid"]]
        # A counted sentence's singular may leave the number out ("eine Aufgabe").
        allowed = set()
        for source in sources:
            allowed |= set(placeholders(source, path, line))
        for form in forms:
            names = set(placeholders(form, path, line))
            if len(forms) == 1 and names != allowed or not names <= allowed:
                raise CatalogueError(
                    f"{path}:{line}: {ident}: the placeholders of {form!r} differ from its source's")
        table[ident] = (forms, "msgid_plural" in entry)
    return nplurals, plural, table


def cpp_string(text):
    out = []
    for c in text:
        if c == "\\":
            out.append("\\\\")
        elif c == '"':
            out.append('\\"')
        elif c == "\n":
            out.append("\\n")
        elif c == "\t":
            out.append("\\t")
        elif ord(c) < 0x20:
            out.append(f"\\{ord(c):03o}")
        else:
            out.append(c)
    return '"' + "".join(out) + '"'


def write(path, output):
    nplurals, plural, table = build(path)
    lines = [
        "// SPDX-License-Identifier: MIT",
        f"// Made by catalogue/make_catalogue.py from {path.split('/')[-1]}; edit that instead.",
        '#include "core/catalogue_table.h"',
        "",
        "namespace rechenstab {",
        "namespace {",
        "",
    ]
    for index, (ident, (forms, _)) in enumerate(sorted(table.items())):
        values = ", ".join(cpp_string(form) for form in forms)
        lines.append(f"constexpr const char* kForms{index}[] = {{{values}}};")
    lines += ["", "constexpr CatalogueEntry kEntries[] = {"]
    for index, (ident, (forms, counted)) in enumerate(sorted(table.items())):
        lines.append(f"    {{{cpp_string(ident)}, kForms{index}, {str(counted).lower()}}},")
    lines += [
        "};",
        "",
        "}  // namespace",
        "",
        "std::span<const CatalogueEntry> CatalogueTable() {",
        "    return kEntries;",
        "}",
        "",
        "unsigned long PluralForm(unsigned long n) {",
        f"    const unsigned long form = ({plural});",
        f"    return form < {nplurals} ? form : 0;",
        "}",
        "",
        "}  // namespace rechenstab",
        "",
    ]
    with open(output, "w", encoding="utf-8") as cpp:
        cpp.write("\n".join(lines))


def main(argv):
    if len(argv) != 3:
        print(__doc__.split("\n")[0], file=sys.stderr)
        return 2
    try:
        write(argv[1], argv[2])
    except CatalogueError as error:
        print(f"make_catalogue.py: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
