#!/usr/bin/env python3
"""A hand-written results file full of awkward cells, exported by `linkvane export` and read
back with Python's csv module: every row has five fields holding the cell texts, and cells
that a spreadsheet would run as formulas come back as plain text behind an apostrophe."""
import argparse
import csv
import os
import subprocess
import sys
import tempfile
import unittest

LINKVANE = None

# (link, SE Rank, Owner Email, Alexa Rank, Link Popularity) as the file stores them, and the
# cells a reader should get back.
ROWS = [
    (
        ["www.alpha.com", "1", "owner@alpha.com", "1,234", "12,300"],
        ["www.alpha.com", "1", "owner@alpha.com", "1,234", "12,300"],
    ),
    (
        ['say "hi", twice', '"', "a,b,c", "'quoted'", "Unavailable"],
        ['say "hi", twice', '"', "a,b,c", "'quoted'", "Unavailable"],
    ),
    (
        ['=HYPERLINK("http://x.test","go")', "+1", "-7", "@SUM(A1:A9)", "\tTAB"],
        ["'=HYPERLINK(\"http://x.test\",\"go\")", "'+1", "'-7", "'@SUM(A1:A9)", "'\tTAB"],
    ),
    (
        ["  blanks kept  ", "", "mid=dle", "x\"y\"z", ";not a comment"],
        ["  blanks kept  ", "", "mid=dle", "x\"y\"z", ";not a comment"],
    ),
]
KEYS = ["Links", "SERank", "Email", "AlexaRank", "LinkPopularity"]


def results_file(rows):
    """The rows as INI text written the way another program might: LF endings, blanks
    around "=", a value with blanks at its ends inside double quotes, text outside any
    section."""
    lines = ["written by hand, outside any section"]
    for index, (stored, _) in enumerate(rows):
        lines.append(f"[{index}~{stored[0]}]")
        for key, value in zip(KEYS, stored):
            if value != value.strip() or (len(value) >= 2 and value[0] == value[-1] and value[0] in "'\""):
                value = f'"{value}"'
            lines.append(f"{key} = {value}")
        lines.append("")
    return "\n".join(lines).encode("latin-1")


class CsvReadBack(unittest.TestCase):
    def export(self, folder, lkv_bytes):
        lkv = os.path.join(folder, "hand.lkv")
        out = os.path.join(folder, "out.csv")
        with open(lkv, "wb") as f:
            f.write(lkv_bytes)
        run = subprocess.run([LINKVANE, "export", lkv, out], capture_output=True, text=True, timeout=60)
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual(run.stdout, "Export to CSV file has been completed!\n")
        with open(out, "rb") as f:
            return f.read()

    def test_awkward_cells_read_back(self):
        with tempfile.TemporaryDirectory() as folder:
            data = self.export(folder, results_file(ROWS))
        self.assertTrue(data.endswith(b"\r\n"))
        self.assertEqual(data.count(b"\r\n"), len(ROWS))
        got = list(csv.reader(data.decode("latin-1").splitlines(keepends=True), strict=True))
        self.assertEqual(got, [expected for _, expected in ROWS])

    def test_defaults_and_empty_table(self):
        with tempfile.TemporaryDirectory() as folder:
            data = self.export(folder, b"[only links]\nLinks=www.x.com\n[no keys]\n")
            got = list(csv.reader(data.decode("latin-1").splitlines(keepends=True), strict=True))
            self.assertEqual(got, [["www.x.com", "0", "N/A", "0", "Unavailable"],
                                   ["N/A", "0", "N/A", "0", "Unavailable"]])
            self.assertEqual(self.export(folder, b""), b"")


def main():
    global LINKVANE
    parser = argparse.ArgumentParser()
    parser.add_argument("--linkvane", required=True)
    parser.add_argument("--sim")
    args, rest = parser.parse_known_args()
    LINKVANE = args.linkvane
    result = unittest.main(argv=[sys.argv[0]] + rest, exit=False).result
    failed = len(result.failures) + len(result.errors)
    sys.exit(1 if failed or not result.wasSuccessful() else 0)


if __name__ == "__main__":
    main()
