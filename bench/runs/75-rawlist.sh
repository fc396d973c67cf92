#!/usr/bin/env bash
# Camera raw files: 20 DNGs of 6000 x 4000 (about 49 MB each) listed in the
# browser's list and shown in the properties panel, with the longest GUI stall
# and the bytes read per file, against the plainest preview read of each.
set -euo pipefail
"$bench" rawlist | tail -n 1
