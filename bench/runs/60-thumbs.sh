#!/usr/bin/env bash
# Thumbnails: 1000 links to the photos read by the editing page's jobs (against
# the plainest reduced read on five threads and on all cores) and by the
# browser's list while it scrolls (against the plainest single-thread read).
set -euo pipefail
"$bench" thumbs-jobs "$photos/src" | tail -n 1
"$bench" thumbs-list "$photos/src" | tail -n 1
