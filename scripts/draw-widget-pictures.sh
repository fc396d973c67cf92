#!/bin/bash
# Redraws the widgets' pictures into resources/images with a throw-away build of
# draw-widget-pictures.cpp. Not part of the build: the PNGs are committed.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$here/.."
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
g++ -std=c++17 -fPIC -o "$tmp/draw" "$here/draw-widget-pictures.cpp" $(pkg-config --cflags --libs Qt6Gui)
QT_QPA_PLATFORM=offscreen "$tmp/draw" "$root/resources/images"
