#!/usr/bin/env bash
# Runs every benchmark of vellumix-bench on the benchmark photos. Each script
# of bench/runs/ is one group of measurements, run in name order with
# $bench (the program), $photos (the photo folder) and $out (a scratch folder).
# Usage: run.sh BUILD_DIR PHOTOS_DIR
set -euo pipefail
build=$1 photos=$2
bench=$build/bench/vellumix-bench
if [ ! -x "$bench" ]; then echo "no benchmarks built yet"; exit 0; fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export bench photos out
for script in "$(dirname "$0")"/runs/*.sh; do
    bash "$script"
done
