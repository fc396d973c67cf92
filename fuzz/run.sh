#!/usr/bin/env bash
# Runs every fuzz target for SECONDS each, seeded from fuzz/corpus/<target>
# (and from the seeds the target writes with --write-seeds), in fork mode so
# that one finding does not end the run. Findings land in build-fuzz/findings.
# Usage: run.sh BUILD_DIR SECONDS
set -uo pipefail
build=$1 seconds=$2
src=$(cd "$(dirname "$0")" && pwd)
shopt -s nullglob
targets=("$build"/fuzz/fuzz_*)
if [ ${#targets[@]} -eq 0 ]; then echo "no fuzz targets built yet"; exit 0; fi
status=0
for t in "${targets[@]}"; do
  [ -x "$t" ] || continue
  name=$(basename "$t")
  corpus=$build/corpus/$name
  findings=$build/findings/$name
  mkdir -p "$corpus" "$findings"
  [ -d "$src/corpus/$name" ] && cp -n "$src/corpus/$name"/* "$corpus"/ 2>/dev/null
  QT_QPA_PLATFORM=offscreen "$t" --write-seeds "$corpus" >/dev/null 2>&1 || true
  echo "== $name for ${seconds}s"
  QT_QPA_PLATFORM=offscreen "$t" -fork=2 -ignore_crashes=1 -max_total_time="$seconds" \
      -artifact_prefix="$findings/" "$corpus" 2>"$build/$name.log" || status=1
  tail -n 3 "$build/$name.log"
  n=$(ls "$findings" | wc -l)
  echo "$name: $n finding(s) in $findings"
  [ "$n" -eq 0 ] || status=1
done
exit $status
