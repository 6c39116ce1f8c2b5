#!/usr/bin/env python3
"""Checks the include direction of every source file.

Each folder that declares a library with tervix_add_library(... LEVEL n ...)
in its CMakeLists.txt has that library's level; a sub-folder without a
library of its own belongs to the nearest folder above it that has one.
A source file of a library may include its own library's headers and those
of libraries of a lower level, never a header of the same or a higher level
nor one of a folder outside every library (tests/, app/, ...).

    scripts/check-includes.py [ROOT]

Prints one line per wrong include and exits with 1 when there is one.
"""
import os
import re
import sys

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")
SKIPPED_DIRS = {".git", "build", "var"}
LIBRARY_RE = re.compile(r"tervix_add_library\s*\(\s*(\w+)\s+LEVEL\s+(\d+)")
INCLUDE_RE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def walk(root):
    for folder, dirs, files in os.walk(root):
        rel = os.path.relpath(folder, root)
        dirs[:] = sorted(d for d in dirs if not (rel == "." and (d in SKIPPED_DIRS or d.startswith("build"))))
        yield ("" if rel == "." else rel.replace(os.sep, "/")), sorted(files)


def library_folders(root):
    """Maps each folder that declares a library to (library, level)."""
    found = {}
    for folder, files in walk(root):
        if "CMakeLists.txt" not in files or folder == "tests" or folder.startswith("tests/"):
            continue  # the tests' own fixtures declare no library of the tree
        with open(os.path.join(root, folder, "CMakeLists.txt"), encoding="utf-8") as f:
            text = re.sub(r"#[^\n]*", "", f.read())
        libs = LIBRARY_RE.findall(text)
        if len(libs) > 1:
            raise SystemExit(f"{folder}/CMakeLists.txt: more than one library in one folder")
        if libs:
            found[folder] = (libs[0][0], int(libs[0][1]))
    return found


def owner(path, libraries):
    """The (folder, library, level) that a file path belongs to, or None."""
    folder = os.path.dirname(path)
    while True:
        if folder in libraries:
            return (folder,) + libraries[folder]
        if not folder:
            return None
        folder = os.path.dirname(folder)


def check(root):
    libraries = library_folders(root)
    errors = []
    for folder, files in walk(root):
        for name in files:
            if not name.endswith(SOURCE_SUFFIXES):
                continue
            path = f"{folder}/{name}" if folder else name
            mine = owner(path, libraries)
            if mine is None:
                continue  # tests, programs and benchmarks may include anything
            with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
                lines = f.readlines()
            for number, line in enumerate(lines, 1):
                m = INCLUDE_RE.match(line)
                if not m:
                    continue
                target = os.path.normpath(os.path.join(folder, m.group(1))).replace(os.sep, "/")
                if not os.path.isfile(os.path.join(root, target)):
                    target = os.path.normpath(m.group(1)).replace(os.sep, "/")
                    if not os.path.isfile(os.path.join(root, target)):
                        continue  # generated (moc, ui) or outside the tree
                theirs = owner(target, libraries)
                if theirs is not None and theirs[0] == mine[0]:
                    continue
                if theirs is None:
                    why = "a folder outside every library"
                elif theirs[2] >= mine[2]:
                    why = f"{theirs[1]}, level {theirs[2]}"
                else:
                    continue
                errors.append(f"{path}:{number}: {mine[1]} (level {mine[2]}) includes {target} ({why})")
    return errors


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    errors = check(root)
    for e in errors:
        print(e)
    if errors:
        print(f"check-includes: {len(errors)} include(s) against the dependency levels", file=sys.stderr)
        return 1
    print("check-includes: every include follows the dependency levels")
    return 0


if __name__ == "__main__":
    sys.exit(main())
