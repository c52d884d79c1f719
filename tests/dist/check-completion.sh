#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Sonvik2 developers
# Drives the irdtool bash completion as bash would and checks what it offers:
#   check-completion.sh IRDTOOL COMPLETION-SCRIPT
set -uo pipefail

irdtool=$1
# shellcheck source=/dev/null
source "$2" || { echo "FAIL: $2 does not load" >&2; exit 1; }
failures=0

# Completes the words after "irdtool"; the last word is the one being typed.
offered() {
    COMP_WORDS=("$irdtool" "$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _irdtool 2>/dev/null
    printf '%s\n' "${COMPREPLY[@]}" | sed '/^$/d' | sort
}
expect() {  # expect "WORDS..." EXPECTED-SORTED-LINES (exactly these)
    local words=$1 want=$2 got
    read -ra argv <<<"$words"
    [[ $words == *" " ]] && argv+=("")
    got=$(offered "${argv[@]}")
    if [[ $got != "$(printf '%s\n' "$want" | sed '/^$/d' | sort)" ]]; then
        echo "FAIL: irdtool $words<TAB> offered [$(echo $got)], expected [$(echo $want)]" >&2
        failures=$((failures + 1))
    fi
}
expect_all() {  # expect_all "WORDS..." LINES (at least these)
    local words=$1 want=$2 got lacking
    read -ra argv <<<"$words"
    [[ $words == *" " ]] && argv+=("")
    got=$(offered "${argv[@]}")
    lacking=$(comm -23 <(printf '%s\n' "$want" | sed '/^$/d' | sort -u) <(printf '%s\n' "$got"))
    if [[ -n $lacking ]]; then
        echo "FAIL: irdtool $words<TAB> does not offer $(echo $lacking)" >&2
        failures=$((failures + 1))
    fi
}

# Every command irdtool lists, and every option each command's --help prints.
commands=$("$irdtool" --help | sed -n 's/^  \([a-z][a-z0-9-]*\) .*/\1/p')
[[ -n $commands ]] || { echo "FAIL: irdtool --help lists no commands" >&2; exit 1; }
expect_all " " "$commands"$'\n--help\n--version'
for command in $commands; do
    expect_all "$command --" "$("$irdtool" "$command" --help | grep -o -- '--[a-z][a-z0-9-]*')"
done

expect "ed" "edit"
expect "edit --add-s" "--add-satellite"
expect "nosuch --" ""
expect_all "send --port " $'COM1\nCOM2\nCOM3\nCOM4'
expect "send --port CO" $'COM1\nCOM2\nCOM3\nCOM4'
# A value that is a number or a name: no file names in the way.
expect "send --baud " ""
expect "info --codepage " ""
# A choice: the tables export writes, the models convert writes (as convert --help lists them).
expect "export --table " $'programs\nsatellites\ntransponders\ngroups'
expect "export --table tr" "transponders"
expect "import --no" "--no-groups"
# A satellite's name: nothing to offer.
expect "import --satellite " ""
models=$("$irdtool" convert --help | tr '\n' ' ' | sed -n 's/.*model CODE (\([^)]*\)).*/\1/p' |
    sed 's/,/ /g; s/ or / /' | tr -s ' ' '\n')
if [[ $(wc -l <<<"$models") -ne 7 ]]; then
    echo "FAIL: irdtool convert --help does not list seven models: $(echo $models)" >&2
    failures=$((failures + 1))
fi
expect "convert --model " "$models"
expect "convert --model 0x6" $'0x600005\n0x600009'

# Files: database files and folders, nothing else.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/folder"
touch "$scratch/a.ird" "$scratch/b.txt" "$scratch/c.xml"
expect "info $scratch/" "$scratch/a.ird"$'\n'"$scratch/folder"
expect "send --port COM1 $scratch/" "$scratch/a.ird"$'\n'"$scratch/folder"
expect "edit in.ird out.ird --apply-order $scratch/" "$scratch/a.ird"$'\n'"$scratch/folder"
touch "$scratch/programs.csv"
expect "edit in.ird out.ird --from-csv $scratch/" "$scratch/programs.csv"$'\n'"$scratch/folder"
expect "transponders in.ird $scratch/" "$scratch/a.ird"$'\n'"$scratch/c.xml"$'\n'"$scratch/folder"
expect "diff $scratch/a.ird $scratch/" "$scratch/a.ird"$'\n'"$scratch/folder"
expect "import --no-groups in.ird $scratch/" "$scratch/a.ird"$'\n'"$scratch/folder"

if ((failures)); then
    echo "$failures completion check(s) failed" >&2
    exit 1
fi
echo "irdtool completion offers what irdtool --help lists"
