#!/usr/bin/env bash
# Start-up: the program from start to its first shown window, against an empty
# window of the same size (bench/minimal-window), on a virtual X screen; warm
# (median of 15) and cold (fresh home, page cache emptied). Goal: at most 2.0
# times the reference warm, 2.5 times cold.
set -euo pipefail
build=$(dirname "$bench")/..
xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$bench" startup "$build/shell/vellumix" "$build/bench/minimal-window/vellumix-minimal-window" | tail -n 1
