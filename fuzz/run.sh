#!/usr/bin/env bash
# Runs every fuzz target for SECONDS each in fork mode, so that one finding does
# not end the run. Seeds: fuzz/corpus/<target>/ (committed regression inputs)
# plus what the target writes itself when VELLUMIX_FUZZ_SEEDS names a folder
# (its LLVMFuzzerInitialize writes the fixtures there and exits).
# An input that runs longer than TIMEOUT seconds (default 5) is a finding too.
# Findings land in BUILD_DIR/findings/<target>/; each run reports the ones it
# made, by kind.
# Each target's memory limits come from memory_limits below. FUZZ_JOBS (default 2)
# is the number of fuzzing processes per target; several targets can run at
# once by starting this script once per target.
# Usage: run.sh BUILD_DIR SECONDS [TARGET...]   (default: every target built)
set -uo pipefail
build=$1 seconds=$2
shift 2
timeout=${TIMEOUT:-5}
jobs=${FUZZ_JOBS:-2}
src=$(cd "$(dirname "$0")" && pwd)
shopt -s nullglob
if [ $# -gt 0 ]; then
  targets=()
  for name in "$@"; do targets+=("$build/fuzz/$name"); done
else
  targets=("$build"/fuzz/fuzz_*)
fi
if [ ${#targets[@]} -eq 0 ]; then echo "no fuzz targets built yet"; exit 0; fi

# The targets that read images decode under the program's own limit of
# 2048 MB per image; the run must leave room for such an image, the
# decoder's own planes beside it and the sanitizer's overhead. A single
# allocation beyond the image limit is still a finding.
memory_limits() {
  case $1 in
    fuzz_heif | fuzz_document | fuzz_movies) echo "-rss_limit_mb=6144 -malloc_limit_mb=2200" ;;
    *) echo "-rss_limit_mb=2048" ;;
  esac
}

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

# Leaks inside system libraries that are not ours to find (see the file).
export LSAN_OPTIONS="suppressions=$src/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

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
  # shellcheck disable=SC2046 # the limits are several options
  QT_QPA_PLATFORM=offscreen "$t" -fork="$jobs" -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
      -timeout="$timeout" -max_total_time="$seconds" $(memory_limits "$name") \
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
