#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Sonvik2 developers
#
# The user's guide as built: every link within the page leads to a heading
# that is there, and every picture it shows is beside it.
#   check-guide.sh GUIDE.html
set -uo pipefail

guide=$1
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
[[ -r $guide ]] || { echo "FAIL: $guide cannot be read" >&2; exit 1; }
folder=$(dirname "$guide")

ids=$(grep -o ' id="[^"]*"' "$guide" | sed 's/^ id="//; s/"$//' | sort)
[[ -n $ids ]] || fail "$guide has no heading with an id"
while read -r id; do
    [[ -n $id ]] && fail "the id \"$id\" is given to more than one heading"
done < <(printf '%s\n' "$ids" | uniq -d)
while read -r target; do
    [[ -z $target ]] && continue
    grep -qxF -- "$target" <<<"$ids" || fail "a link leads to #$target, which no heading has"
done < <(grep -o 'href="#[^"]*"' "$guide" | sed 's/^href="#//; s/"$//' | sort -u)

images=$(grep -o '<img src="[^"]*"' "$guide" | sed 's/^<img src="//; s/"$//' | sort -u)
[[ -n $images ]] || fail "$guide shows no screenshot"
for image in $images; do
    [[ $image == images/*.png ]] || fail "$image is not a PNG of the images folder"
    [[ -f $folder/$image ]] || fail "$image is not beside the guide; run scripts/screenshots.sh"
done

if ((failures)); then
    echo "$failures fault(s) in $guide" >&2
    exit 1
fi
echo "$guide: every link leads to a heading, every picture is there"
