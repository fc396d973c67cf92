#!/usr/bin/env bash
# Editing page: Batch Convert of 24 photos of 4000 x 3000 to JPEG 90 at width
# 1920, dialogs answered in code, against the batch worker run directly in
# the same process (goal: at most 1.1 times as long). A pass is short, so
# seven rounds keep a burst of other work on the machine out of the figure.
set -euo pipefail
"$bench" batchpage "$photos" "$out/batchpage" --width 1920 --rounds 7 | tail -n 1
