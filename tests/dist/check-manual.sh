#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Sonvik2 developers
# Checks that a man page source and its program's --help agree.
#
#   check-manual.sh commands PROGRAM PAGE.scd   every command PROGRAM --help lists has a
#       "## NAME" subsection under "# COMMANDS" (and no other command has one); every
#       option that "PROGRAM NAME --help" prints is in that subsection, and every option
#       the subsection names is one that NAME --help prints.
#   check-manual.sh flat PROGRAM PAGE.scd       every option PROGRAM --help prints is in the
#       page, and every option the page names is one PROGRAM --help prints (its EXAMPLES,
#       which may run other programs, aside).
#
# Options are words like --name. Either way, no line of the page may start with ".",
# which scdoc drops (".ird" would come out as "ird").
set -uo pipefail

mode=$1 program=$2 page=$3
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

options() { grep -o -- '--[a-z][a-z0-9-]*' | sort -u; }
# Lines of the first set that the second lacks.
missing() { comm -23 <(printf '%s\n' "$1" | sed '/^$/d') <(printf '%s\n' "$2" | sed '/^$/d'); }
# The lines of one "## NAME" subsection under "# COMMANDS".
subsection() {
    awk -v name="$1" '
        /^# / { commands = ($0 == "# COMMANDS"); inside = 0; next }
        /^## / { inside = commands && $2 == name; next }
        inside' "$page"
}
# Both ways: every word PRINTED is DOCUMENTED and every one DOCUMENTED is PRINTED.
agree() {  # agree option|command PRINTED DOCUMENTED "who prints them" "where they are described"
    local word
    for word in $(missing "$2" "$3"); do
        fail "$4 prints the $1 $word, which $5 does not describe"
    done
    for word in $(missing "$3" "$2"); do
        fail "$5 describes the $1 $word, which $4 does not print"
    done
}
help_of() {
    local text
    if ! text=$("$program" "$@" --help 2>&1); then
        fail "$(basename "$program") $* --help did not end with status 0"
    fi
    printf '%s\n' "$text"
}

[[ -x $program ]] || { echo "FAIL: $program is not an executable" >&2; exit 1; }
[[ -r $page ]] || { echo "FAIL: $page cannot be read" >&2; exit 1; }
name=$(basename "$program")
where=$(basename "$page")

while IFS=: read -r number line; do
    fail "$where:$number starts with \".\", which scdoc drops: $line"
done < <(grep -n '^[[:space:]]*\.' "$page")

case $mode in
commands)
    top=$(help_of)
    listed=$(printf '%s\n' "$top" | sed -n 's/^  \([a-z][a-z0-9-]*\)\( .*\)\{0,1\}$/\1/p' | sort -u)
    [[ -n $listed ]] || fail "$name --help lists no commands"
    described=$(awk '/^# / { c = ($0 == "# COMMANDS"); next } c && /^## / { print $2 }' "$page" |
        sort -u)
    agree command "$listed" "$described" "$name --help" "a \"## NAME\" under COMMANDS in $where"
    for option in $(missing "$(printf '%s\n' "$top" | options)" "$(options <"$page")"); do
        fail "$name --help prints the option $option, which $where does not mention"
    done
    for command in $listed; do
        agree option "$(help_of "$command" | options)" "$(subsection "$command" | options)" \
            "$name $command --help" "\"## $command\" in $where"
    done
    ;;
flat)
    printed=$(help_of | options)
    [[ -n $printed ]] || fail "$name --help prints no options"
    agree option "$printed" "$(awk '/^# / { examples = ($0 == "# EXAMPLES") } !examples' "$page" | options)" \
        "$name --help" "$where"
    ;;
*)
    echo "usage: check-manual.sh commands|flat PROGRAM PAGE.scd" >&2
    exit 2
    ;;
esac

if ((failures)); then
    echo "$failures disagreement(s) between $name and $where" >&2
    exit 1
fi
echo "$name and $where agree"
