#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Sonvik2 developers
# Checks a built Debian package: its dependencies come from dpkg-shlibdeps, it
# holds exactly the programs and the files a desktop needs, nothing of the
# build (tests, benchmarks, static libraries), its programs are hardened, and
# lintian finds no error and no warning in it.
#   bash scripts/check-package.sh sonvik2_VERSION_ARCH.deb
set -euo pipefail

deb=$1
id=org.sonvik.Sonvik2
expected=(
  usr/bin/sonvik2 usr/bin/irdtool usr/bin/irdsim
  usr/share/applications/$id.desktop
  usr/share/metainfo/$id.metainfo.xml
  usr/share/mime/packages/$id.xml
  usr/share/icons/hicolor/scalable/apps/$id.svg
  usr/share/man/man1/sonvik2.1.gz usr/share/man/man1/irdtool.1.gz usr/share/man/man1/irdsim.1.gz
  usr/share/bash-completion/completions/irdtool
  usr/share/doc/sonvik2/copyright usr/share/doc/sonvik2/changelog.gz
)
for size in 16 22 24 32 48 64 128 256; do
  expected+=("usr/share/icons/hicolor/${size}x$size/apps/$id.png")
done
# The user's guide with every screenshot of docs/images.
expected+=(usr/share/doc/sonvik2/guide.html)
for image in "$(dirname "$0")"/../docs/images/*.png; do
  expected+=("usr/share/doc/sonvik2/images/$(basename "$image")")
done

failures=0
fail() {
  echo "check-package: $*" >&2
  failures=$((failures + 1))
}

info=$(dpkg-deb --info "$deb")
printf '%s\n' "$info"
[[ $(dpkg-deb --field "$deb" Package) == sonvik2 ]] || fail "the package is not named sonvik2"
depends=$(dpkg-deb --field "$deb" Depends)
for library in libc6 libstdc++6 libqt6core6 libqt6widgets6 libqt6svg6; do
  [[ $depends == *"$library"* ]] || fail "Depends lacks $library: $depends"
done

# Regular files and links, without the leading "./".
contents=$(dpkg-deb --contents "$deb")
printf '%s\n' "$contents"
files=$(printf '%s\n' "$contents" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | sort)
want=$(printf '%s\n' "${expected[@]}" | sort)
while read -r path; do
  [[ -n $path ]] && fail "missing: $path"
done < <(comm -23 <(printf '%s\n' "$want") <(printf '%s\n' "$files"))
while read -r path; do
  [[ -n $path ]] && fail "not ours to install: $path"
done < <(comm -13 <(printf '%s\n' "$want") <(printf '%s\n' "$files"))

# Stack protector, fortified libc calls, PIE, full RELRO with immediate
# binding. Control-flow protection is not among Debian 12's default flags.
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb --extract "$deb" "$unpacked"
hardening-check --nocfprotection "$unpacked"/usr/bin/* || fail "a program lacks a hardening flag"

# Infos (a misspelling the receiver's texts keep, the .comment section that
# strip leaves) are shown but do not fail.
lintian --fail-on error,warning --display-info "$deb" || fail "lintian found errors or warnings"

if ((failures)); then
  echo "check-package: $deb has $failures fault(s)" >&2
  exit 1
fi
echo "check-package: $deb holds the programs, desktop entry, icons, MIME type, metainfo, man pages,"\
  "completion, copyright, changelog and the user's guide; its programs are hardened and lintian is clean"
