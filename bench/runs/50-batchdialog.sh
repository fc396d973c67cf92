#!/usr/bin/env bash
# Batch dialog: its table filled with 24 photos listed 40 times, against
# QImageReader::size() on the same paths in the same run.
set -euo pipefail
"$bench" batchdialog "$photos" | tail -n 1
