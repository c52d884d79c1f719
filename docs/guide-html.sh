#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Sonvik2 developers
#
# Makes the user's guide a web page: cmark-gfm turns the Markdown into HTML,
# each heading gets the id a forge gives it (so the contents' links work in
# the Markdown and in the page alike), and the page around it takes its
# title from the first heading and its look from the style sheet.
#   guide-html.sh CMARK-GFM GUIDE.md STYLE.css OUT.html
set -euo pipefail

cmark=$1 source=$2 style=$3 out=$4

body=$("$cmark" --extension table --extension autolink "$source")
# A heading's id: its text without tags and entities, lower case, blanks as
# "-", every other character but letters, digits, "_" and "-" dropped (only
# ASCII headings are written here); a repeated id gets "-1", "-2" ...
body=$(printf '%s\n' "$body" | LC_ALL=C awk '
  function slug(text,   s) {
    s = text
    gsub(/<[^>]*>/, "", s)
    gsub(/&[a-zA-Z]+;|&#[0-9]+;/, "", s)
    s = tolower(s)
    gsub(/[^a-z0-9 _-]/, "", s)
    gsub(/ /, "-", s)
    return s
  }
  match($0, /^<h[1-6]>.*<\/h[1-6]>$/) {
    level = substr($0, 3, 1)
    text = substr($0, 5, length($0) - 9)
    id = slug(text)
    if (id in seen) { seen[id]++; id = id "-" seen[id] } else { seen[id] = 0 }
    print "<h" level " id=\"" id "\">" text "</h" level ">"
    next
  }
  { print }')
title=$(printf '%s\n' "$body" | sed -n 's|^<h1[^>]*>\(.*\)</h1>$|\1|p' | head -n1 | sed 's/<[^>]*>//g')

tmp=$out.tmp
{
  printf '<!DOCTYPE html>\n<html lang="en">\n<head>\n<meta charset="utf-8">\n'
  printf '<meta name="viewport" content="width=device-width, initial-scale=1">\n'
  printf '<title>%s</title>\n<style>\n' "$title"
  cat "$style"
  printf '</style>\n</head>\n<body>\n<main>\n'
  printf '%s\n' "$body"
  printf '</main>\n</body>\n</html>\n'
} >"$tmp"
mv "$tmp" "$out"
