#!/usr/bin/env bash
# Saves a picture of every page and dialog of the program in each language,
# as the text-fits test builds them (offscreen, at their real sizes, with a
# 4000 x 3000 camera photo, a second picture, an animation and a deep output
# folder), into OUTPUT/<language>/NN-<window>.png. Also prints every text
# that does not fit, as the test does. Builds nothing: it runs the test
# program of an existing build.
# Usage: grab-windows.sh BUILD_DIR OUTPUT_DIR [LANGUAGE ...]
#   LANGUAGE  catalogue codes (ae cn da de du en fr gr it jp no pr ru sp sw tk);
#             all sixteen when none is given
set -euo pipefail

if [ $# -lt 2 ]; then
    sed -n '2,10p' "$0" | sed 's/^# \{0,1\}//'
    exit 2
fi
program=$(realpath "$1")/tests/tst_textfits
output=$(realpath -m "$2")
shift 2
languages=("$@")
[ ${#languages[@]} -gt 0 ] || languages=(ae cn da de du en fr gr it jp no pr ru sp sw tk)
[ -x "$program" ] || { echo "grab-windows: no $program (build the tests first)"; exit 1; }

# A home for each language, so that the output folders and the language it
# stores stay out of the user's settings and out of the next language's
# start; fontconfig keeps using the user's cache.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_CACHE_HOME=${XDG_CACHE_HOME:-$HOME/.cache}
export QT_QPA_PLATFORM=offscreen

mkdir -p "$output"
for code in "${languages[@]}"; do
    mkdir -p "$scratch/$code"
    HOME=$scratch/$code VELLUMIX_TEXTFITS_LANGUAGE=$code VELLUMIX_TEXTFITS_GRAB=$output "$program" 2>/dev/null \
        || echo "grab-windows: $code ended with status $?"
    echo "grab-windows: $code -> $output/$code ($(ls "$output/$code" 2>/dev/null | wc -l) pictures)"
done
