#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The outputs scripts read: names with a tab, a line feed, a leading dash, a backslash and a byte
# that is not UTF-8 come back as the very files from --json (json + os.fsencode) and from -0, and
# keep their row in the text; "-" reads paths from standard input.
set -u
source "$(dirname "$0")/cli_checks.sh" "$1"

tree=$work/tree
# Every awkward name twice, in two folders, with the same bytes: a duplicate group each.
python3 - "$tree" <<'PY'
import os, sys
root = os.fsencode(sys.argv[1])
names = [b"tab\there", b"new\nline", b"-rf", b"back\\slash", b"caf\xe9", b"plain"]
for index, name in enumerate(names):
    for folder in (b"one", b"t\xe4wo"):
        os.makedirs(os.path.join(root, folder), exist_ok=True)
        with open(os.path.join(root, folder, name), "wb") as f:
            f.write(bytes([index]) * (300000 + index))
PY
# A time zone half an hour off the hour shows the offset is the file's own.
export TZ=Asia/Kolkata

# Checks a document against the tree: each listed path names that very file (identity, length
# and nanoseconds), and the ISO time is the same instant; prints what the caller compares.
json_check() {
  python3 -c '
import datetime, json, os, sys
document = json.load(sys.stdin)
files = [f for g in document.get("groups", []) for f in g["files"]] + document.get("files", [])
for f in files:
    status = os.lstat(os.fsencode(f["path"]))
    assert (status.st_dev, status.st_ino, status.st_size, status.st_mtime_ns) == \
        (f["device"], f["inode"], f["bytes"], f["modified_ns"]), f["path"]
    assert f["disk_bytes"] == status.st_blocks * 512, f["path"]
    text = f["modified"]
    assert text.endswith("+05:30"), text
    whole = datetime.datetime.fromisoformat(text[:19] + text[-6:])
    assert int(whole.timestamp()) == f["modified_ns"] // 10**9, text
print(document["command"], len(document.get("groups", [])), len(files),
      sorted(set(os.fsencode(f["path"]).rsplit(b"/", 1)[1] for f in files)) == sorted(
          [b"tab\there", b"new\nline", b"-rf", b"back\\slash", b"caf\xe9", b"plain"]))'
}

check "file-hogs --json: every file is the one listed" "file-hogs 0 12 True" \
  "$("$cli" file-hogs --json "$tree" | json_check)"
check "duplicates --json: six groups of two" "duplicates 6 12 True" \
  "$("$cli" duplicates --json --match 7 "$tree" | json_check)"
mkdir "$work/temp" && printf x >"$work/temp/"$'-odd\tname.tmp'
check "quick-clean --json" "quick-clean 0 1 False" "$("$cli" quick-clean --json "$work/temp" | json_check)"
check "files-accessed --json" "files-accessed 0 12 True" \
  "$("$cli" files-accessed --json --modified --on-or-after 2000-01-01 "$tree" | json_check)"
check "cache-files --json" "cache-files 0 6 True" "$("$cli" cache-files --json "$tree/one" | json_check)"

# The agreed top level and marks: same contents are verified, --keep marks all but one.
check "match, verified and marks of --keep first" "same-contents True [[False, True]]" \
  "$("$cli" duplicates --json --match same-contents --keep first "$tree" | python3 -c '
import json, sys; d = json.load(sys.stdin)
print(d["match"], d["verified"], [[f["marked"] for f in g["files"]] for g in d["groups"][:1]])')"
check "another mode is not verified, and nothing is marked without --keep" "size-only False 0" \
  "$("$cli" duplicates --json --match 3 "$tree" | python3 -c '
import json, sys; d = json.load(sys.stdin)
print(d["match"], d["verified"], sum(f["marked"] for g in d["groups"] for f in g["files"]))')"

# -0: the paths alone, each ended by a NUL; a group ends with one more.
check "duplicates -0: each group's two files, the group ended by an extra NUL" "6 groups: True" \
  "$("$cli" duplicates -0 --match 7 "$tree" | python3 -c '
import os, sys
data = sys.stdin.buffer.read()
assert data.endswith(b"\0\0"), data[-20:]
groups = [[p for p in group.split(b"\0") if p] for group in data[:-2].split(b"\0\0")]
print(len(groups), "groups:", all(len(g) == 2 and os.path.basename(g[0]) == os.path.basename(g[1]) and
                                  all(os.path.isfile(p) for p in g) for g in groups))')"
"$cli" file-hogs -0 "$tree" >"$work/paths"
check "file-hogs -0 lists twelve paths" 12 "$(tr -cd '\0' <"$work/paths" | wc -c)"
check "each -0 path is a file as it stands" 12 \
  "$(python3 -c 'import os, sys; print(sum(os.path.isfile(p) for p in open(sys.argv[1], "rb").read().split(b"\0") if p))' "$work/paths")"

# Text: one row per file; a tab, a line feed and a backslash are escaped, other bytes stay.
out=$("$cli" file-hogs "$tree/one")
check "a row per file after the heading" 7 "$(wc -l <<<"$out")"
check "escaped names, seven cells a row (the disk bytes last)" \
  "$(printf '%s\n' '-rf' 'back\\slash' 'new\nline' 'plain' 'tab\there' | sort)" \
  "$(tail -n +2 <<<"$out" | awk -F'\t' 'NF == 7 {n = $5; sub(/.*\//, "", n); print n}' | grep -v caf | sort)"
check "the byte that is not UTF-8 is written as itself" 1 "$(tail -n +2 <<<"$out" | grep -c $'/caf\xe9\t')"

# "-" reads paths from standard input: lines, or NUL-ended items with -0.
check "- reads folders one a line" 12 \
  "$(printf '%s\n' "$tree/one" "$tree/t"$'\xe4'"wo" | "$cli" file-hogs --json - | json_check | cut -d' ' -f3)"
check "- reads NUL-ended folders with -0" 12 \
  "$(printf '%s\0' "$tree/one" "$tree/t"$'\xe4'"wo" | "$cli" file-hogs -0 - | tr -cd '\0' | wc -c)"
"$cli" file-hogs -0 "$tree/one" | "$cli" details -0 - >"$work/details"
check "details reads the NUL-ended files of another command" 6 "$(grep -c '^Name of file' "$work/details")"
check "a name's line feed stays in its row in details" 1 "$(grep -c '^Name of file.*new\\nline$' "$work/details")"
check "a folder named - is given as ./-" 0 "$(mkdir "$work/-" && cd "$work" && "$cli" file-hogs ./- >/dev/null; echo $?)"

# The other documents: folders, statistics and details as numbers.
check "folder-hogs --json: each folder with its bytes as a number" "2 True" \
  "$("$cli" folder-hogs --json "$tree" | python3 -c '
import json, os, sys; d = json.load(sys.stdin)
print(len(d["folders"]), all(os.path.isdir(os.fsencode(f["path"])) and f["bytes"] == 6 * 300000 + 15 and f["files"] == 6
                             for f in d["folders"]))')"
check "folder-hogs -0: the folder paths" 2 "$("$cli" folder-hogs -0 "$tree" | tr -cd '\0' | wc -c)"
check "stats --json counts as the text does" "12 12" \
  "$("$cli" stats --json "$tree" | python3 -c 'import json, sys; d = json.load(sys.stdin); print(d["files_processed"], sum(t["files"] for t in d["types"]))')"
check "details --json: the file, its type and attributes" "True ['Hidden']" \
  "$(cp "$tree/one/plain" "$work/.hidden" && "$cli" details --json "$work/.hidden" | python3 -c '
import json, os, sys; f = json.load(sys.stdin)["files"][0]
print(os.lstat(f["path"]).st_ino == f["inode"], f["attributes"])')"
check "cache-folders --json is a document" "cache-folders" \
  "$("$cli" cache-folders --json | python3 -c 'import json, sys; print(json.load(sys.stdin)["command"])')"

# Summer and winter times carry their own offsets, the packed access stamp as well as the
# nanosecond modification time.
mkdir "$work/seasons"
for stamp in 202607011200.30 202612011200.30; do
  head -c 300000 /dev/zero >"$work/seasons/$stamp"
  TZ=Europe/Berlin touch -m -t "$stamp" "$work/seasons/$stamp" && TZ=Europe/Berlin touch -a -t "$stamp" "$work/seasons/$stamp"
done
check "a time in summer and in winter, each with its offset" \
  "2026-07-01T12:00:30+02:00 2026-07-01T12:00:30+02:00 2026-12-01T12:00:30+01:00 2026-12-01T12:00:30+01:00" \
  "$(TZ=Europe/Berlin "$cli" file-hogs --json "$work/seasons" | python3 -c '
import json, sys
files = sorted(json.load(sys.stdin)["files"], key=lambda f: f["modified"])
print(" ".join(f["modified"] + " " + f["accessed"] for f in files))')"

finish
