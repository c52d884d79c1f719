#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Sonvik2 developers
# Adds the licence header (run from the repository root) to tracked source files that lack one.
import subprocess, sys, os
LIC = "SPDX-License-Identifier: GPL-3.0-or-later"
CR = "SPDX-FileCopyrightText: 2026 Sonvik2 developers"
files = subprocess.run(["git", "ls-files"], capture_output=True, text=True, check=True).stdout.split()
done = 0
for f in files:
    if not os.path.isfile(f):
        continue
    base = os.path.basename(f)
    ext = os.path.splitext(f)[1]
    if ext in (".cpp", ".h", ".c", ".cc"):
        style = "//"
    elif ext in (".sh", ".cmake", ".py") or base in ("CMakeLists.txt", "run") and not f.startswith("tests/data/"):
        style = "#"
    else:
        continue
    with open(f, encoding="utf-8") as fh:
        text = fh.read()
    if "SPDX-License-Identifier" in text[:400]:
        continue
    header = f"{style} {LIC}\n{style} {CR}\n"
    if style == "#" and text.startswith("#!"):
        first, _, rest = text.partition("\n")
        text = first + "\n" + header + rest
    else:
        text = header + ("\n" if style == "//" and not text.startswith("\n") else "") + text
    with open(f, "w", encoding="utf-8") as fh:
        fh.write(text)
    done += 1
print(f"{done} files given a licence header")
