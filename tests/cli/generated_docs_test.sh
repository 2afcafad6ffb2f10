#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The generated man pages render without warnings, the completions are valid in their shells
# and complete commands, options and values, and "cmake --install" puts them in place.
set -u
source "$(dirname "$0")/cli_checks.sh" "$1"
generated=$3
build=$5

for page in tessaly tessaly-cli; do
  if command -v groff >/dev/null; then
    check "$page.1 renders without warnings" "" "$(groff -man -ww -z -Tutf8 "$generated/man/$page.1" 2>&1)"
  else
    echo "SKIP: groff is not installed, $page.1 is not rendered"
  fi
  check_that "bash reads the $page completion" bash -n "$generated/bash/$page"
  for shell in zsh fish; do
    if command -v $shell >/dev/null; then
      file=$generated/$shell/$page
      [[ $shell == zsh ]] && file=$generated/zsh/_$page
      [[ $shell == fish ]] && file=$generated/fish/$page.fish
      check_that "$shell reads the $page completion" $shell -n "$file"
    else
      echo "SKIP: $shell is not installed, its completions are not checked"
    fi
  done
done

# bash: what the completion offers for a line, as the shell would ask it.
bash_offers() {  # the words of the line; the last one is being completed
  bash -c '
    compopt() { :; }
    source "$1"; shift
    COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1))
    _tessaly_cli
    printf "%s\n" "${COMPREPLY[@]}" | sort | paste -sd" "' _ "$generated/bash/tessaly-cli" "$@"
}
check "bash completes a command" "duplicates" "$(bash_offers tessaly-cli dup)"
check "bash completes a command's options" "--match" "$(bash_offers tessaly-cli duplicates --mat)"
check "bash completes an option's values" "same-contents same-folders size-and-date size-and-type size-only" \
  "$(bash_offers tessaly-cli duplicates --match s)"
mkdir -p "$work/pick/folder-one" && touch "$work/pick/file-one"
check "bash completes folders where a folder goes" "$work/pick/folder-one" \
  "$(bash_offers tessaly-cli file-hogs "$work/pick/f")"
check "bash completes files where a file goes" "$work/pick/file-one $work/pick/folder-one" \
  "$(bash_offers tessaly-cli crc "$work/pick/f")"

if command -v fish >/dev/null; then
  fish_offers() { fish -c "source '$generated/fish/tessaly-cli.fish'; complete -C '$1'" | cut -f1 | sort | paste -sd' '; }
  check "fish completes a command" "duplicates" "$(fish_offers 'tessaly-cli dup')"
  check "fish completes an option's values" "GB KB MB bytes" "$(fish_offers 'tessaly-cli file-hogs --unit ')"
fi

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
for installed in share/man/man1/tessaly.1 share/man/man1/tessaly-cli.1 \
                 share/bash-completion/completions/tessaly-cli share/bash-completion/completions/tessaly \
                 share/zsh/vendor-completions/_tessaly-cli share/fish/vendor_completions.d/tessaly-cli.fish; do
  check_that "cmake --install puts $installed in place" test -s "$prefix/$installed"
done
check_that "the installed page is the generated one" cmp -s "$generated/man/tessaly-cli.1" \
  "$prefix/share/man/man1/tessaly-cli.1"

finish
