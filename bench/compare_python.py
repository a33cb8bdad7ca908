#!/usr/bin/env python3
"""Side-by-side timing of the results file and CSV export against Python's own readers and
writers on the same rows: configparser reading the same .lkv text, and the csv module
writing the same rows. The C++ figures come from bench_resultsfile (Google Benchmark).

    python3 bench/compare_python.py --bench build/bench/bench_resultsfile [--rows 100000]
"""
import argparse
import configparser
import csv
import json
import os
import subprocess
import tempfile
import time


def make_rows(count):
    """The same rows as bench_resultsfile's table."""
    rows = []
    for i in range(count):
        n = str(i)
        rows.append([
            f"www.site-{n}.example.com",
            str(i + 1),
            f"webmaster@site-{n}.example.com",
            f"1,234,{100 + i % 900}",
            "12,300" if i % 7 else "Unavailable",
        ])
    return rows


def lkv_text(rows):
    """The bytes SaveResultsFile writes for these rows."""
    keys = ("Links", "SERank", "Email", "AlexaRank", "LinkPopularity")
    sections = []
    for index, row in enumerate(rows):
        lines = [f"[{index}~{row[0]}]"] + [f"{k}={v}" for k, v in zip(keys, row)]
        sections.append("\r\n".join(lines) + "\r\n")
    return "\r\n".join(sections)


def best_of(repeats, action):
    best = float("inf")
    for _ in range(repeats):
        start = time.perf_counter()
        action()
        best = min(best, time.perf_counter() - start)
    return best * 1000.0


def python_open(path):
    parser = configparser.ConfigParser(interpolation=None, strict=False)
    with open(path, encoding="latin-1") as f:
        parser.read_file(f)
    table = []
    for name in parser.sections():
        s = parser[name]
        table.append([s.get("Links", "N/A"), s.get("SERank", "0"), s.get("Email", "N/A"),
                      s.get("AlexaRank", "0"), s.get("LinkPopularity", "Unavailable")])
    return table


def python_export(path, rows):
    with open(path, "w", newline="", encoding="latin-1") as f:
        csv.writer(f, lineterminator="\r\n").writerows(rows)


def cpp_times(bench, rows):
    run = subprocess.run(
        [bench, f"--benchmark_filter=BM_(OpenResultsFile|ExportCsv)/{rows}$", "--benchmark_format=json",
         "--benchmark_repetitions=3", "--benchmark_report_aggregates_only=true"],
        capture_output=True, text=True, check=True)
    report = json.loads(run.stdout)
    times = {}
    for b in report["benchmarks"]:
        if b.get("aggregate_name") != "median":
            continue
        scale = {"ms": 1.0, "us": 0.001, "ns": 1e-6, "s": 1000.0}[b["time_unit"]]
        times[b["run_name"].split("/")[0]] = b["real_time"] * scale
    return times["BM_OpenResultsFile"], times["BM_ExportCsv"]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--bench", required=True, help="path of the bench_resultsfile program")
    parser.add_argument("--rows", type=int, default=100000, choices=(1000, 10000, 100000))
    parser.add_argument("--repeats", type=int, default=3)
    args = parser.parse_args()

    rows = make_rows(args.rows)
    with tempfile.TemporaryDirectory() as folder:
        lkv = os.path.join(folder, "rows.lkv")
        with open(lkv, "w", newline="", encoding="latin-1") as f:
            f.write(lkv_text(rows))
        opened = python_open(lkv)
        assert opened == rows, "configparser read the file differently"
        py_open = best_of(args.repeats, lambda: python_open(lkv))
        py_export = best_of(args.repeats, lambda: python_export(os.path.join(folder, "rows.csv"), rows))

    cpp_open, cpp_export = cpp_times(args.bench, args.rows)
    print(f"{args.rows} rows, best of {args.repeats} (Python) / median of 3 (C++), milliseconds")
    print(f"{'':28}{'Python':>10}{'Linkvane':>10}{'ratio':>8}")
    for label, py, cpp in (("open (configparser)", py_open, cpp_open),
                           ("export (csv module)", py_export, cpp_export),
                           ("open + export", py_open + py_export, cpp_open + cpp_export)):
        print(f"{label:28}{py:10.1f}{cpp:10.1f}{py / cpp:7.1f}x")


if __name__ == "__main__":
    main()
