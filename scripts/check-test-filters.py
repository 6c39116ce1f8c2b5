#!/usr/bin/env python3
"""Checks that every test of a test program runs in exactly one ctest entry.

  scripts/check-test-filters.py PROGRAM FILTER...

PROGRAM is a test program of one test folder; each FILTER is the
GoogleTest filter of one of its ctest entries. Lists the program's tests
and fails naming every test that no filter selects or that several do.
"""

import fnmatch
import subprocess
import sys


def tests_of(program):
    out = subprocess.run([program, "--gtest_list_tests"], check=True, capture_output=True, text=True).stdout
    names, suite = [], None
    for line in out.splitlines():
        if not line.strip():
            continue
        if not line.startswith(" "):
            suite = line.split("#")[0].strip()
        elif suite:
            names.append(suite + line.split("#")[0].strip())
    return names


def selects(filter_text, name):
    positive, _, negative = filter_text.partition("-")
    hit = any(fnmatch.fnmatchcase(name, p) for p in positive.split(":") if p)
    return hit and not any(fnmatch.fnmatchcase(name, p) for p in negative.split(":") if p)


def main(args):
    if len(args) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    program, filters = args[0], args[1:]
    problems = []
    names = tests_of(program)
    for name in names:
        count = sum(selects(f, name) for f in filters)
        if count != 1:
            problems.append(f"{name}: selected by {count} entries")
    for line in problems:
        print(line)
    print(f"{len(names)} tests, {len(filters)} entries, {len(problems)} problems")
    return 1 if problems or not names else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
