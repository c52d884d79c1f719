#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Sonvik2 developers
#
# The man pages are dated from SOURCE_DATE_EPOCH, else the last commit, else
# the page's source, never from the day of the build; two builds write the
# same bytes.
#   check-man-pages.sh MAN-PAGE-SCRIPT SOURCE-TREE BUILT-MAN-FOLDER
set -uo pipefail

script=$1 tree=$2 built=$3
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
dated() { gzip -dc "$1" | sed -n 's/^\.TH "[^"]*" "[^"]*" "\([^"]*\)".*/\1/p'; }

printf 'page(1) "Sonvik2 1.5" "Sonvik2 Manual"\n\n# NAME\n\npage - a page\n' >"$scratch/page.1.scd"
mkdir "$scratch/repo" "$scratch/tarball"
cp "$scratch/page.1.scd" "$scratch/repo/"
cp "$scratch/page.1.scd" "$scratch/tarball/"
git -C "$scratch/repo" init -q
git -C "$scratch/repo" add page.1.scd
GIT_COMMITTER_DATE="2001-02-03T22:00:00Z" git -C "$scratch/repo" -c user.name=t -c user.email=t@t \
    commit -q -m page --date "1999-01-01T00:00:00Z" ||
    fail "git could not make the scratch commit"
touch -d "2003-04-05T12:00:00Z" "$scratch/tarball/page.1.scd"

# case: folder, SOURCE_DATE_EPOCH ("" for unset), expected date
cases=(
    "repo||2001-02-03"         # the commit's date, not its author's
    "repo|1262304800|2010-01-01"
    "tarball||2003-04-05"
    "tarball|0|1970-01-01"
)
for case in "${cases[@]}"; do
    IFS='|' read -r folder epoch want <<<"$case"
    page=$scratch/$folder/page.1.scd
    for run in 1 2; do
        if [[ -n $epoch ]]; then
            SOURCE_DATE_EPOCH=$epoch bash "$script" "$scratch/$folder" "$page" "$page" "$scratch/$run.gz"
        else
            env -u SOURCE_DATE_EPOCH bash "$script" "$scratch/$folder" "$page" "$page" "$scratch/$run.gz"
        fi || fail "$script failed on $case"
    done
    got=$(dated "$scratch/1.gz")
    [[ $got == "$want" ]] || fail "$folder with SOURCE_DATE_EPOCH='$epoch' dated the page '$got', expected $want"
    cmp -s "$scratch/1.gz" "$scratch/2.gz" || fail "$folder: two runs wrote different bytes"
done

# The pages of this build are what a second build of the same source writes.
shopt -s nullglob
pages=("$built"/*.1.gz)
((${#pages[@]})) || fail "no man pages in $built"
for gz in "${pages[@]}"; do
    scd=${gz%.gz}.scd
    source=$tree/dist/man/$(basename "$scd")
    bash "$script" "$tree" "$source" "$scd" "$scratch/again.gz" || fail "$script failed on $scd"
    cmp -s "$gz" "$scratch/again.gz" ||
        fail "$(basename "$gz") dated $(dated "$gz") differs from a second build (dated $(dated "$scratch/again.gz")); rebuild after a commit"
done

if ((failures)); then
    echo "$failures man page check(s) failed" >&2
    exit 1
fi
echo "man pages are dated from the source and the same in two builds"
