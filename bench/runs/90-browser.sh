#!/usr/bin/env bash
# Browser page: addFiles of 10,000 new paths to a page listing 10,000, against
# the same call on an empty page (goal: at most twice as long).
set -euo pipefail
"$bench" browser-add | tail -n 1
