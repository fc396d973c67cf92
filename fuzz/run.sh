#!/usr/bin/env bash
# Runs every fuzz target for SECONDS each in fork mode, so that one finding does
# not end the run. Seeds: fuzz/corpus/<target>/ (committed regression inputs)
# plus what the target writes itself when VELLUMIX_FUZZ_SEEDS names a folder
# (its LLVMFuzzerInitialize writes the fixtures there and exits).
# Findings land in BUILD_DIR/findings/<target>/.
# Usage: run.sh BUILD_DIR SECONDS
set -uo pipefail
build=$1 seconds=$2
src=$(cd "$(dirname "$0")" && pwd)
shopt -s nullglob
targets=("$build"/fuzz/fuzz_*)
if [ ${#targets[@]} -eq 0 ]; then echo "no fuzz targets built yet"; exit 0; fi
status=0
for t in "${targets[@]}"; do
  [ -f "$t" ] && [ -x "$t" ] || continue  # skip the *_autogen folders
  name=$(basename "$t")
  corpus=$build/corpus/$name
  findings=$build/findings/$name
  mkdir -p "$corpus" "$findings"
  if [ -d "$src/corpus/$name" ]; then cp -n "$src/corpus/$name"/* "$corpus"/ 2>/dev/null; fi
  QT_QPA_PLATFORM=offscreen VELLUMIX_FUZZ_SEEDS="$corpus" "$t" >/dev/null 2>&1 || true
  echo "== $name for ${seconds}s ($(ls "$corpus" | wc -l) seeds)"
  QT_QPA_PLATFORM=offscreen "$t" -fork=2 -ignore_crashes=1 -max_total_time="$seconds" \
      -artifact_prefix="$findings/" "$corpus" >"$build/$name.log" 2>&1 || status=1
  tail -n 3 "$build/$name.log"
  n=$(ls "$findings" | wc -l)
  echo "$name: $n finding(s) in $findings"
  [ "$n" -eq 0 ] || status=1
done
exit $status
