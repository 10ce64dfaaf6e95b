#!/bin/sh
# tools/check-assets asks the program what it needs: the shipped assets pass, and with any
# needed picture or clip taken away (its file and its manifest line) it fails and names it.
#   tests/check_assets_test.sh SOURCE_DIR PROGRAM
set -eu
src="$1"
program="$2"
"$src/tools/check-assets" --program "$program" >/dev/null

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# kind name why: a word of the bank, a scene's spoken line, a scene's button
for removal in "clip oruga word" "clip intro_cuenta scene" "picture boton_candado button"; do
  set -- $removal
  rm -rf "${work:?}"/*
  mkdir -p "$work/tools"
  cp "$src/tools/check-assets" "$work/tools/"
  cp -r "$src/assets" "$work/"
  if [ "$1" = clip ]; then
    file="$(awk -F'\t' -v n="$2" '$1 == n { print $2 }' "$work/assets/voices.tsv")"
    rm -f "$work/assets/voices/$file.ogg"
    awk -F'\t' -v n="$2" '$1 != n' "$src/assets/voices.tsv" >"$work/assets/voices.tsv"
  else
    rm -f "$work/assets/pictures/$2.svg"
    awk -F'\t' -v n="$2" '$1 != n' "$src/assets/pictures.tsv" >"$work/assets/pictures.tsv"
  fi
  if out="$("$work/tools/check-assets" --program "$program" 2>&1)"; then
    echo "check-assets passed without the $3's $1 $2" >&2
    exit 1
  fi
  if ! echo "$out" | grep -q "'$2'\|$2\.svg"; then
    echo "check-assets failed without the $3's $1 $2 but did not name it:" >&2
    echo "$out" >&2
    exit 1
  fi
done
echo "check-assets: passes on the shipped assets, names each removed one"
