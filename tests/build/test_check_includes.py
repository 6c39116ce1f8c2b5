#!/usr/bin/env python3
"""scripts/check-includes.py passes on the tree and fails on planted includes.

    test_check_includes.py ROOT
"""
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.abspath(sys.argv[1])
SCRIPT = os.path.join(ROOT, "scripts", "check-includes.py")

# (file that gets the include, include line, expected to pass)
PLANTED = [
    ("platform/core/exceptions.cpp", '#include "platform/db/fields.h"', False),  # 0 -> 1
    ("platform/db/fields.cpp", '#include "platform/os/processes.h"', False),  # 1 -> 1, another library
    ("base/kxsystools.h", '#include "framework/tervixquery.h"', False),  # 10 -> 20, in a header
    ("platform/db/internal/pgintern.cpp", '#include "base/kxsystools.h"', False),  # sub-folder of a library
    ("installer/cloud/masolas.cpp", '#include "installer/selfupdate/tervixapi.update.h"', False),  # 40 -> 45
    ("framework/tervixquery.cpp", '#  include "../ui/progress_modal.h"', False),  # relative path
    ("ui/progress_modal.cpp", '#include "tests/support/pgfixture.h"', False),  # outside every library
    ("installer/selfupdate/tervixapi.update.cpp", '#include "installer/cloud/masolas.h"', True),  # 45 -> 40
    ("platform/db/pgquery.cpp", '#include "internal/pgintern.h"', True),  # own library, relative
    ("framework/tervixquery.cpp", '#include <QtCore/QString>', True),
]


def run(root):
    return subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True)


def copy_sources(dest):
    for folder, dirs, files in os.walk(ROOT):
        rel = os.path.relpath(folder, ROOT)
        dirs[:] = [d for d in dirs if not (rel == "." and (d.startswith("build") or d in (".git", "var")))]
        for name in files:
            if name == "CMakeLists.txt" or name.endswith((".h", ".cpp")):
                os.makedirs(os.path.join(dest, rel), exist_ok=True)
                shutil.copy(os.path.join(folder, name), os.path.join(dest, rel, name))


def main():
    failures = []
    r = run(ROOT)
    if r.returncode != 0:
        failures.append("the tree itself fails:\n" + r.stdout + r.stderr)
    with tempfile.TemporaryDirectory() as scratch:
        pristine = os.path.join(scratch, "pristine")
        copy_sources(pristine)
        for path, line, passes in PLANTED:
            tree = os.path.join(scratch, "tree")
            shutil.rmtree(tree, ignore_errors=True)
            shutil.copytree(pristine, tree)
            with open(os.path.join(tree, path), encoding="utf-8") as f:
                lines = f.read().splitlines(True)
            lines.insert(1, line + "\n")  # after the file's first line
            with open(os.path.join(tree, path), "w", encoding="utf-8") as f:
                f.writelines(lines)
            r = run(tree)
            if passes and r.returncode != 0:
                failures.append(f"{path}: {line}: refused:\n{r.stdout}")
            elif not passes and (r.returncode != 1 or not r.stdout.startswith(f"{path}:2: ")):
                failures.append(f"{path}: {line}: not reported (exit {r.returncode}):\n{r.stdout}{r.stderr}")
            else:
                print(f"ok: {path}: {line}")
    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
