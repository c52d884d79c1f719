#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Sonvik2 developers
#
# Every screenshot the metainfo names is one that scripts/screenshots.sh took
# into the images folder, a PNG, at a web address as AppStream wants it.
#   check-screenshots.sh METAINFO.xml IMAGES-FOLDER
set -uo pipefail

metainfo=$1 images=$2
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
urls=$(sed -n 's|.*<image[^>]*>\([^<]*\)</image>.*|\1|p' "$metainfo")
[[ -n $urls ]] || fail "$metainfo names no screenshot"
for url in $urls; do
    [[ $url == https://* ]] || fail "$url is not an https address"
    file=$images/$(basename "$url")
    if [[ ! -f $file ]]; then
        fail "$url: $file is missing; run scripts/screenshots.sh"
    elif [[ $(file -b --mime-type "$file") != image/png ]]; then
        fail "$file is not a PNG"
    fi
done
if ((failures)); then
    echo "$failures screenshot check(s) failed" >&2
    exit 1
fi
echo "the metainfo's screenshots are in $images"
