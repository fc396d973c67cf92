#!/usr/bin/env bash
# Properties panel: setFile over 24 photos of 4000 x 3000, against full-size
# QImageReader reads of the same photos in the same run.
set -euo pipefail
"$bench" panel "$photos" | tail -n 1
