#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# scripts/apt-source-entries against the fixture in apt-sources/ (both list formats, comments,
# a CD, disabled and source-only entries, options, an embedded key): the files it writes, and
# what apt itself would fetch from them next to what it fetches for the fixture's deb entries.
import os
import re
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "..", "..", "scripts", "apt-source-entries")
FIXTURE = os.path.join(HERE, "apt-sources")
MAIN_LIST = os.path.join(FIXTURE, "sources.list")
PARTS = os.path.join(FIXTURE, "sources.list.d")

FROM_MAIN_LIST = {
    "sources.list": (
        "deb-src http://mirror.school.example/debian/ bookworm main non-free-firmware\n"
        "deb-src [ arch=amd64 signed-by=/usr/share/keyrings/debian-archive-keyring.gpg ]"
        " http://mirror.school.example/debian-security bookworm-security main\n"),
}
FROM_PARTS = {
    "debian.sources": (
        "Types: deb-src\n"
        "URIs: http://ftp.de.debian.org/debian\n"
        "      http://snapshot.school.example/archive/debian/20250520T000000Z\n"
        "Suites: bookworm bookworm-updates\n"
        "Components: main contrib\n"
        "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg\n"
        "\n"
        "Types: deb-src\n"
        "uris: http://mirror.school.example/debian-debug\n"
        "suites: bookworm-debug\n"
        "components: main\n"),
    "lab.sources": (
        "Types: deb-src\n"
        "URIs: http://lab.school.example/apt\n"
        "Suites: stable\n"
        "Components: main\n"
        "Architectures: amd64\n"
        "Signed-By:\n"
        " -----BEGIN PGP PUBLIC KEY BLOCK-----\n"
        " .\n"
        " mDMEZmZmZhYJKwYBBAHaRw8BAQdAbGFiLXNjaG9vbC1leGFtcGxlLWtleS1vbmx5\n"
        " =AAAA\n"
        " -----END PGP PUBLIC KEY BLOCK-----\n"
        "Enabled: yes\n"),
    "proxy.list": "deb-src [trusted=yes] http://proxy.school.example:3142/debian bookworm-updates main\n",
}


def run(out_dir, main_list, parts):
    return subprocess.run([SCRIPT, out_dir, main_list, parts], capture_output=True, text=True)


def written(out_dir):
    files = {}
    for name in sorted(os.listdir(out_dir)):
        with open(os.path.join(out_dir, name), encoding="utf-8") as f:
            files[name] = f.read()
    return files


def apt_index_uris(main_list, parts):
    """The index files apt would download for this configuration (it reads, never fetches)."""
    with tempfile.TemporaryDirectory() as state:
        for sub in ("lists/partial", "cache/archives/partial"):
            os.makedirs(os.path.join(state, sub))
        result = subprocess.run(
            ["apt-get", "-o", "Dir::Etc::SourceList=" + main_list,
             "-o", "Dir::Etc::SourceParts=" + parts,
             "-o", "Dir::State::Lists=" + os.path.join(state, "lists"),
             "-o", "Dir::Cache=" + os.path.join(state, "cache"),
             "-o", "Acquire::Languages=none", "--print-uris", "update"],
            capture_output=True, text=True)
    if result.returncode != 0 or "W: " in result.stderr or "E: " in result.stderr:
        raise AssertionError("apt-get rejected the sources:\n" + result.stderr)
    return {re.sub(r"\.(xz|gz|bz2|lzma|zst)$", "", line.split("'")[1])
            for line in result.stdout.splitlines() if line.startswith("'")}


class AptSourceEntries(unittest.TestCase):
    def test_writes_one_deb_src_entry_per_enabled_deb_entry(self):
        cases = [
            ("one-line and deb822 files", MAIN_LIST, {**FROM_MAIN_LIST, **FROM_PARTS}),
            ("no main list, as in Debian 12 images", os.path.join(FIXTURE, "absent.list"),
             FROM_PARTS),
        ]
        for name, main_list, expected in cases:
            with self.subTest(name), tempfile.TemporaryDirectory() as out:
                # Left from an earlier configuration: must not survive.
                with open(os.path.join(out, "stale.list"), "w") as f:
                    f.write("deb-src http://gone.example/debian bullseye main\n")
                result = run(out, main_list, PARTS)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(written(out), expected)

    @unittest.skipUnless(os.path.exists("/usr/bin/apt-get"), "needs apt")
    def test_apt_fetches_sources_for_exactly_the_binary_indexes_it_fetches(self):
        binary = apt_index_uris(MAIN_LIST, PARTS)
        packages = {u for u in binary if "/binary-" in u and not u.startswith("cdrom:")}
        self.assertTrue(packages, "the fixture has deb entries apt reads")
        wanted = {re.sub(r"/binary-[^/]+/Packages$", "/source/Sources", u) for u in packages}
        with tempfile.TemporaryDirectory() as out:
            self.assertEqual(run(out, MAIN_LIST, PARTS).returncode, 0)
            converted = apt_index_uris("/dev/null", out)
        self.assertEqual({u for u in converted if "/source/" in u}, wanted)
        self.assertFalse({u for u in converted if "/binary-" in u})

    def test_fails_when_nothing_is_enabled(self):
        with tempfile.TemporaryDirectory() as etc, tempfile.TemporaryDirectory() as out:
            parts = os.path.join(etc, "sources.list.d")
            os.makedirs(parts)
            with open(os.path.join(parts, "debian.sources"), "w") as f:
                f.write("Types: deb\nURIs: http://deb.debian.org/debian\nSuites: bookworm\n"
                        "Components: main\nEnabled: no\n")
            with open(os.path.join(parts, "old.list.disabled"), "w") as f:
                f.write("deb http://deb.debian.org/debian bookworm main\n")
            with open(os.path.join(etc, "sources.list"), "w") as f:
                f.write("# deb http://deb.debian.org/debian bookworm main\n"
                        "deb-src http://deb.debian.org/debian bookworm main\n")
            result = run(out, os.path.join(etc, "sources.list"), parts)
            self.assertEqual(result.returncode, 1)
            self.assertIn("no enabled deb entry", result.stderr)
            self.assertEqual(os.listdir(out), [])


if __name__ == "__main__":
    unittest.main(verbosity=2)
