#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# tessaly-cli remove: a plan's marked files go through the one removal, each only while it is
# still the file that was listed; a copy of a proven duplicate group only while a copy that stays
# holds the same bytes; unproven groups and a missing safe harbor are refused.
set -u
source "$(dirname "$0")/cli_checks.sh" "$1"
safe_harbor_built

tree=$work/tree
mkdir -p "$tree/a" "$tree/b"

# plan FILE COMMAND VERIFIED GROUPED PATH:MARKED... : writes a plan of the agreed JSON for the
# files as they are now (paths given as their bytes; a name that is not UTF-8 becomes "\udcXX").
plan() {
  python3 - "$@" <<'PY'
import json, os, sys
out, command, verified, grouped = sys.argv[1], sys.argv[2], sys.argv[3] == "yes", sys.argv[4] == "yes"
files = []
for entry in sys.argv[5:]:
    path, marked = entry.rsplit(":", 1)
    st = os.lstat(path)
    files.append({"path": os.fsdecode(os.fsencode(path)), "bytes": st.st_size, "disk_bytes": st.st_blocks * 512,
                  "device": st.st_dev, "inode": st.st_ino, "modified_ns": st.st_mtime_ns,
                  "marked": marked == "1"})
doc = {"format": "tessaly-cli", "version": 1, "command": command}
if grouped:
    doc.update({"match": "contents" if verified else "name", "verified": verified,
                "groups": [{"id": 1, "files": files}]})
else:
    doc["files"] = files
# ensure_ascii writes each lone surrogate as the escape "\udcXX".
open(out, "w").write(json.dumps(doc, ensure_ascii=True))
PY
}

# The same length of other bytes, the modification time put back to the nanosecond.
rewrite_keeping_time() {
  python3 - "$1" <<'PY'
import os, sys
path = sys.argv[1]
st = os.stat(path)
with open(path, "r+b") as f:
    f.write(b"z" * st.st_size)
os.utime(path, ns=(st.st_atime_ns, st.st_mtime_ns))
PY
}

# --- A listing: every marked file goes; one edited since it was listed stays and is named ---
printf 'one' > "$tree/a/one.txt"
printf 'two!' > "$tree/a/two.txt"
printf 'kept' > "$tree/a/unmarked.txt"
plan "$work/hogs.json" file-hogs no no "$tree/a/one.txt:1" "$tree/a/two.txt:1" "$tree/a/unmarked.txt:0"
printf 'two, edited' > "$tree/a/two.txt"

out=$("$cli" remove --delete --dry-run "$work/hogs.json" 2>"$work/err")
check "a dry run with a changed file exits 1" 1 $?
check "the dry run lists what would go" "$(printf '%s\t3\n1 files (3 bytes) would be removed' "$tree/a/one.txt")" "$out"
check "the dry run names the changed file" \
  "Would be left in place, it changed since it was listed - $tree/a/two.txt" "$(cat "$work/err")"
check_that "the dry run touches nothing" test -f "$tree/a/one.txt"

out=$("$cli" remove --delete "$work/hogs.json" 2>"$work/err")
check "a run that left a changed file exits 1" 1 $?
check "what was removed" "1 files (3 bytes) deleted" "$out"
check "the changed file is named" "Left in place, it changed since it was listed - $tree/a/two.txt" "$(cat "$work/err")"
check_that "the marked file is gone" test ! -e "$tree/a/one.txt"
check "the edited file stays" "two, edited" "$(cat "$tree/a/two.txt")"
check_that "the unmarked file stays" test -f "$tree/a/unmarked.txt"

# --- A name that is not UTF-8 comes back from the plan as its own bytes ---
latin=$(printf 'caf\351.txt')
printf 'latin' > "$tree/b/$latin"
printf 'look-alike' > "$tree/b/café.txt"
plan "$work/latin.json" file-hogs no no "$tree/b/$latin:1"
check_that "the plan carries the byte as an escape" grep -q 'caf\\udce9.txt' "$work/latin.json"
"$cli" remove --trash "$work/latin.json" >/dev/null 2>"$work/err"
check "the name that is not UTF-8 goes to the trash" 0 $?
check_that "it is gone" test ! -e "$tree/b/$latin"
check_that "it is in the trash" test -f "$XDG_DATA_HOME/Trash/files/$latin"
check "its look-alike stays" "look-alike" "$(cat "$tree/b/café.txt")"

# --- Proven duplicates: a copy goes only while a kept copy holds its bytes ---
dups() {  # a fresh group: kept.jpg unmarked, copy.jpg marked
  rm -rf "$tree/d"; mkdir -p "$tree/d"
  head -c 5000 /dev/zero | tr '\0' 'p' > "$tree/d/kept.jpg"
  cp "$tree/d/kept.jpg" "$tree/d/copy.jpg"
  plan "$work/dups.json" duplicates "$1" yes "$tree/d/kept.jpg:0" "$tree/d/copy.jpg:1"
}
for edited in kept copy; do
  dups yes
  rewrite_keeping_time "$tree/d/$edited.jpg"
  "$cli" remove --delete "$work/dups.json" >/dev/null 2>"$work/err"
  check "the $edited copy holding other bytes keeps the copy: exit" 1 $?
  check_that "the marked copy stays when the $edited copy holds other bytes" test -f "$tree/d/copy.jpg"
  check_that "the reason is given for $edited" grep -q "^Left in place, no copy of it that stays holds its contents any more - $tree/d/copy.jpg$" "$work/err"
done
dups yes
out=$("$cli" remove --delete "$work/dups.json")
check "an unchanged group loses its marked copy" 0 $?
check "what went" "1 files (5000 bytes) deleted" "$out"
check_that "the kept copy stays" test -f "$tree/d/kept.jpg"

dups no
"$cli" remove --delete "$work/dups.json" >/dev/null 2>"$work/err"
check "a plan of unproven groups is refused" 2 $?
check_that "the refusal says what to give" grep -q "Give --unverified" "$work/err"
check_that "nothing went" test -f "$tree/d/copy.jpg"
"$cli" remove --delete --unverified "$work/dups.json" >/dev/null
check "--unverified removes them all the same" 0 $?
check_that "the marked copy went" test ! -e "$tree/d/copy.jpg"

# --- Archives ---
printf 'zipped' > "$tree/a/zip.txt"
plan "$work/zip.json" files-accessed no no "$tree/a/zip.txt:1"
"$cli" remove --zip --tag Plan "$work/zip.json" >/dev/null 2>&1
check "--zip without --folder is a usage error" 2 $?
mkdir -p "$work/archives"
"$cli" remove --zip --tag Plan --folder "$work/archives" "$work/zip.json" >/dev/null
check "--zip archives and deletes" 0 $?
check "the archive holds the file" "zipped" "$(unzip -p "$work"/archives/Drive-root-Plan*.zip "${tree#/}/a/zip.txt")"
check_that "the file is gone" test ! -e "$tree/a/zip.txt"

# --- Refusals ---
"$cli" remove "$work/zip.json" >/dev/null 2>&1
check "no method is a usage error" 2 $?
printf 'not json' > "$work/bad.json"
"$cli" remove --delete "$work/bad.json" >/dev/null 2>"$work/err"
check "a plan that is not JSON is refused" 2 $?
rm "$XDG_DATA_HOME/tessaly/folders.txt"
printf 'x' > "$tree/a/late.txt"
plan "$work/late.json" file-hogs no no "$tree/a/late.txt:1"
"$cli" remove --delete "$work/late.json" >/dev/null 2>"$work/err"
check "without a safe harbor list the removal is refused" 2 $?
check_that "the refusal says how to build it" grep -q "tessaly-cli safe-harbor --build" "$work/err"
check_that "nothing went" test -f "$tree/a/late.txt"

finish
