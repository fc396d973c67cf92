#!/usr/bin/env bash
# Batch worker: 24 photos of 4000 x 3000 to JPEG 90 at width 1920, against two
# plain all-cores pipelines in the same run (full decode, and decode reduced
# by the JPEG decoder), then one file after another.
set -euo pipefail
"$bench" batch "$photos/src" "$out/batch" --width 1920 --quality 90 --baseline | tail -n 3
"$bench" batch "$photos/src" "$out/batch" --width 1920 --quality 90 --threads 1 | tail -n 1 \
    | sed 's/^batch /batch-one-thread /'
