#!/usr/bin/env bash
# GIF encoder: 24 photo frames as one animation, against ImageMagick on the
# same frames (wall time and mean PSNR measured alike).
set -euo pipefail
"$bench" gif "$photos/frames" "$out/vellumix.gif" | tail -n 1
if command -v convert-im6.q16 >/dev/null; then
    start=$(date +%s.%N)
    convert-im6.q16 -delay 10 "$photos"/frames/*.png "$out/imagemagick.gif"
    end=$(date +%s.%N)
    seconds=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", b - a }')
    "$bench" gifpsnr "$photos/frames" "$out/imagemagick.gif" | tail -n 1 \
        | sed "s/^gifpsnr \(frames=[0-9]*\) /imagemagick-gif \1 seconds=$seconds /"
fi
