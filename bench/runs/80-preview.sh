#!/usr/bin/env bash
# Live preview: a photo scaled to 6000 x 4000 on the editing page, four edits
# timed from the change report to the repainted viewer, against one batch
# conversion of the same image and options.
set -euo pipefail
"$bench" preview "$photos/src/p01.jpg" | tail -n 1
