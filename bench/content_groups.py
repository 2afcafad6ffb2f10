# SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Compares one tool's duplicate groups with a tree's truth file (its groups_nohidden view).

    python3 bench/content_groups.py TREE TRUTH FORMAT OUTPUT

FORMAT is "tessaly" (tessaly-cli duplicates rows: the first column numbers the group, names are
escaped), "tessaly-json" (its --json document) or "jdupes" / "rmlint" (fdupes style: one path a
line, groups apart by a blank line). A group is the set of
inodes of its paths, so hard links count once whichever of their names a tool shows.
Prints "N groups: M right, X missed, Y false".
"""

import json
import os
import re
import sys

# Group, Size, Filename, Modified, Time, Access, Folder, Type (match 7 lists the size first); a
# tab, a line feed and a backslash in a name are escaped, so every row splits at its tabs.
UNESCAPED = {b"\\": b"\\", b"t": b"\t", b"n": b"\n"}


def inode(path):
    try:
        status = os.stat(path)
    except OSError:
        return None
    return (status.st_dev, status.st_ino)


def unescaped(cell):
    return re.sub(rb"\\(.)", lambda m: UNESCAPED[m.group(1)], cell)


def tessaly_groups(lines):
    heading = lines[0].split(b"\t")
    name, folder = heading.index(b"Filename"), heading.index(b"Folder")
    groups = {}
    for line in lines[1:]:
        cells = line.split(b"\t")
        if len(cells) == len(heading):
            groups.setdefault(cells[0], []).append(os.path.join(unescaped(cells[folder]), unescaped(cells[name])))
    return list(groups.values())


def tessaly_json_groups(data):
    return [[os.fsencode(f["path"]) for f in group["files"]] for group in json.loads(data)["groups"]]


def fdupes_groups(lines):
    groups, current = [], []
    for line in lines + [b""]:
        if line:
            current.append(line)
        elif current:
            groups.append(current)
            current = []
    return groups


def as_inode_sets(groups):
    sets = set()
    for paths in groups:
        inodes = frozenset(filter(None, (inode(p) for p in paths)))
        if len(inodes) >= 2:
            sets.add(inodes)
    return sets


def main():
    tree, truth_file, tool, output = sys.argv[1:5]
    with open(truth_file, encoding="utf-8") as f:
        truth = json.load(f)["groups_nohidden"]
    expected = as_inode_sets(
        [[os.path.join(os.fsencode(tree), os.fsencode(p)) for p in group["paths"]] for group in truth])
    with open(output, "rb") as f:
        data = f.read()
    if tool == "tessaly-json":
        found = as_inode_sets(tessaly_json_groups(data))
    elif tool == "tessaly":
        found = as_inode_sets(tessaly_groups(data.split(b"\n")))
    else:
        found = as_inode_sets(fdupes_groups(data.split(b"\n")))
    print(f"{len(found)} groups: {len(found & expected)} right, {len(expected - found)} missed, "
          f"{len(found - expected)} false (truth: {len(expected)})")


main()
