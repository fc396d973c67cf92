#!/usr/bin/env bash
# Runs the benchmarks of vellumix-bench on the benchmark photos
# (../shared/bench/make-photos.sh). Usage: run.sh BUILD_DIR PHOTOS_DIR
set -euo pipefail
build=$1 photos=$2
bench=$build/bench/vellumix-bench
if [ ! -x "$bench" ]; then echo "no benchmarks built yet"; exit 0; fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# GIF encoder: 24 photo frames as one animation, against ImageMagick on the
# same frames (wall time and mean PSNR measured alike).
"$bench" gif "$photos/frames" "$out/vellumix.gif" | tail -n 1
if command -v convert-im6.q16 >/dev/null; then
    start=$(date +%s.%N)
    convert-im6.q16 -delay 10 "$photos"/frames/*.png "$out/imagemagick.gif"
    end=$(date +%s.%N)
    seconds=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", b - a }')
    "$bench" gifpsnr "$photos/frames" "$out/imagemagick.gif" | tail -n 1 \
        | sed "s/^gifpsnr \(frames=[0-9]*\) /imagemagick-gif \1 seconds=$seconds /"
fi

# Batch worker: 24 photos of 4000 x 3000 to JPEG 90 at width 1920, against the
# plainest all-cores pipeline in the same run, then one file after another.
"$bench" batch "$photos/src" "$out/batch" --width 1920 --quality 90 --baseline | tail -n 1
"$bench" batch "$photos/src" "$out/batch" --width 1920 --quality 90 --threads 1 | tail -n 1 \
    | sed 's/^batch /batch-one-thread /'
