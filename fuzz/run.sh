#!/usr/bin/env bash
# Runs every fuzz target for SECONDS each in fork mode, so that one finding does
# not end the run. Seeds: fuzz/corpus/<target>/ (committed regression inputs)
# plus what the target writes itself when VELLUMIX_FUZZ_SEEDS names a folder
# (its LLVMFuzzerInitialize writes the fixtures there and exits).
# An input that runs longer than TIMEOUT seconds (default 5) is a finding too.
# Findings land in BUILD_DIR/findings/<target>/; each run reports the ones it
# made, by kind.
# Usage: run.sh BUILD_DIR SECONDS
set -uo pipefail
build=$1 seconds=$2
timeout=${TIMEOUT:-5}
src=$(cd "$(dirname "$0")" && pwd)
shopt -s nullglob
targets=("$build"/fuzz/fuzz_*)
if [ ${#targets[@]} -eq 0 ]; then echo "no fuzz targets built yet"; exit 0; fi

# libFuzzer names an artifact after what happened to the input.
kind_of() {
  case $(basename "$1") in
    crash-*) echo crash ;;
    leak-*) echo leak ;;
    oom-*) echo "out of memory" ;;
    timeout-* | slow-unit-*) echo slow ;;
    *) echo other ;;
  esac
}

status=0
for t in "${targets[@]}"; do
  [ -f "$t" ] && [ -x "$t" ] || continue  # skip the *_autogen folders
  name=$(basename "$t")
  corpus=$build/corpus/$name
  findings=$build/findings/$name
  mkdir -p "$corpus" "$findings"
  if [ -d "$src/corpus/$name" ]; then cp -n "$src/corpus/$name"/* "$corpus"/ 2>/dev/null; fi
  QT_QPA_PLATFORM=offscreen VELLUMIX_FUZZ_SEEDS="$corpus" "$t" >/dev/null 2>&1 || true
  echo "== $name for ${seconds}s ($(ls "$corpus" | wc -l) seeds, ${timeout}s per input)"
  stamp=$build/$name.started
  touch "$stamp"
  QT_QPA_PLATFORM=offscreen "$t" -fork=2 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
      -timeout="$timeout" -max_total_time="$seconds" \
      -artifact_prefix="$findings/" "$corpus" >"$build/$name.log" 2>&1 || status=1
  tail -n 3 "$build/$name.log"
  mapfile -t new < <(find "$findings" -type f -newer "$stamp" | sort)
  echo "$name: ${#new[@]} finding(s) in $findings"
  for f in "${new[@]}"; do
    echo "  $(kind_of "$f"): $(basename "$f") ($(stat -c %s "$f") bytes)"
  done
  [ "${#new[@]}" -eq 0 ] || status=1
done
exit $status
