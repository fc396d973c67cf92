#!/usr/bin/env bash
# Viewer: a 100-megapixel picture shown, zoomed and fitted in the image frame,
# against plain drawing of the same steps; each in a process of its own.
set -euo pipefail
"$bench" viewer | tail -n 1
"$bench" viewer --baseline | tail -n 1
