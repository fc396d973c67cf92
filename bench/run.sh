#!/usr/bin/env bash
# Runs the benchmarks of vellumix-bench on the benchmark photos
# (../shared/bench/make-photos.sh). Usage: run.sh BUILD_DIR PHOTOS_DIR
set -euo pipefail
build=$1 photos=$2
bench=$build/bench/vellumix-bench
if [ ! -x "$bench" ]; then echo "no benchmarks built yet"; exit 0; fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
