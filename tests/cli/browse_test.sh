#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# tessaly-cli browse: the sub-folders and files of one folder as the browse window lists them;
# a link is never listed as a folder nor entered, and a FOLDER that is a link is refused.
set -u
source "$(dirname "$0")/cli_checks.sh" "$1"

mkdir -p "$work/d/Music" "$work/d/sub" "$work/d/.cache" "$work/precious" "$work/elsewhere/deep"
printf 'bbbb' > "$work/d/b.txt"
printf 'a' > "$work/d/A.doc"
printf 'h' > "$work/d/.hidden.txt"
echo keep > "$work/precious/important.txt"
ln -s "$work/precious" "$work/d/shortcut"
ln -s "$work/d/b.txt" "$work/d/link.txt"
ln -s "$work/elsewhere/deep" "$work/d/far"

out=$("$cli" browse "$work/d")
check "browse exits 0" 0 $?
check "the sub-folders: real ones only, no hidden one, no link" "$(printf 'Folder\nMusic\nsub')" "$(sed '/^$/q' <<<"$out" | sed '$d')"
check "the grid's headings" "$(printf 'Modified\tTime\tAccess\tSize\tFilename\tType')" "$(sed -n '/^$/{n;p;q}' <<<"$out")"
check "the files in name order, no hidden file, no link" "$(printf 'A.doc\nb.txt')" \
  "$(sed '1,/^Modified/d' <<<"$out" | cut -f5)"
check "each file's size" "$(printf '1\n4')" "$(sed '1,/^Modified/d' <<<"$out" | cut -f4)"

check "the pattern narrows the files" "b.txt" "$("$cli" browse --pattern '*.txt' "$work/d" | sed '1,/^Modified/d' | cut -f5)"

out=$("$cli" browse "$work/d/shortcut" 2>"$work/err")
check "a link given as the folder is refused" 2 $?
check "nothing listed for the link" "" "$out"
check "the refusal says why" "$work/d/shortcut is a link, not a folder: browse never enters a link. Give the folder it leads to." \
  "$(cat "$work/err")"
"$cli" browse "$work/d/shortcut/" >/dev/null 2>&1
check "a trailing slash does not make a link a folder" 2 $?

out=$("$cli" browse "$work/d/far/..")
check ".. after a link is the folder above its target" "$(printf 'Folder\ndeep')" "$(sed '/^$/q' <<<"$out" | sed '$d')"

printf 'latin' > "$work/d/Music/caf$(printf '\xe9').txt"
json=$("$cli" browse --json "$work/d/Music/..")
check "--json exits 0" 0 $?
check "--json lists the files and the sub-folders by their paths, a name's bytes kept" \
  "$(printf '%s\n' "$work/d/A.doc" "$work/d/b.txt" "folders" "$work/d/Music" "$work/d/sub")" \
  "$(python3 -c '
import json, os, sys
listing = json.loads(sys.argv[1])
assert listing["command"] == "browse" and all(f["marked"] for f in listing["files"])
for f in listing["files"]: print(f["path"])
print("folders")
for f in listing["folders"]: print(f["path"])
' "$json")"
check "--json keeps a name that is not UTF-8" "caf\xe9.txt 5" "$(python3 -c '
import json, os, sys
f = json.loads(sys.argv[1])["files"][0]
print(repr(os.path.basename(os.fsencode(f["path"])))[2:-1], f["bytes"])
' "$("$cli" browse --json "$work/d/Music")")"

(cd "$work/d" && "$cli" browse sub >/dev/null)
check "a relative folder is found from the current one" 0 $?

"$cli" browse "$work/missing" >/dev/null 2>"$work/err"
check "a missing folder is refused" 2 $?
check_that "the missing folder is named" grep -q "^Cannot open the folder $work/missing: " "$work/err"
"$cli" browse >/dev/null 2>"$work/err"
check "no folder is a usage error" 2 $?
check_that "the usage is printed" grep -q "Usage: tessaly-cli browse" "$work/err"

finish
