#!/usr/bin/env bash
# Smoke test of the real program on a virtual X screen of 1280 x 1024:
#  1. it starts, shows its window centred (54 190 1171 644), dark, with the
#     menu bar on top, and leaves with status 0 when the window closes;
#  2. a second copy started while the first runs leaves at once with status 0
#     and shows nothing; once the first is killed, the next copy starts as the
#     first (it takes over the dead one's record).
# The program is driven by its test hook (VELLUMIX_SMOKE_SCREENSHOT). HOME, the
# XDG folders and TMPDIR are fresh, so neither the user's settings nor another
# run's single-instance record (kept in XDG_RUNTIME_DIR, else TMPDIR) take part.
# Usage: smoke-xvfb.sh PROGRAM
set -euo pipefail

program=$(realpath "$1")

if [ "${SMOKE_INSIDE_XVFB:-}" != 1 ]; then
    for tool in xvfb-run xauth convert; do
        command -v "$tool" >/dev/null || { echo "smoke: $tool is missing (scripts/install-deps.sh)"; exit 1; }
    done
    export SMOKE_INSIDE_XVFB=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$program"
fi

scratch=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done
    rm -rf "$scratch"
}
trap cleanup EXIT

export HOME=$scratch/home TMPDIR=$scratch/tmp
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -p "$HOME" "$TMPDIR" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb
unset VELLUMIX_SMOKE_DELAY_MS

failures=0
fail() { echo "smoke: FAIL: $*"; failures=$((failures + 1)); }

# Colour of the shot's pixel at x y, as rrggbb in lower case.
pixel() {
    convert "$shot" -format "%[hex:u.p{$1,$2}]" info: | tr 'A-F' 'a-f' | cut -c1-6
}

expect_pixel() { # what x y colour
    local seen
    seen=$(pixel "$2" "$3")
    if [ "$seen" = "$4" ]; then echo "smoke: ok: $1 at $2,$3 is #$4"; else fail "$1 at $2,$3 is #$seen, not #$4"; fi
}

# How long one start of the program may take, in seconds: it ends the start
# that hangs, and must leave room for the sanitizer build on a machine ten
# times slower than a developer's, busy with other tests.
start_limit=600

# Waits until the file holds the line, for at most $3 seconds.
wait_for_line() {
    local file=$1 line=$2 seconds=$3
    for ((i = 0; i < seconds * 10; i++)); do
        grep -qx "$line" "$file" 2>/dev/null && return 0
        sleep 0.1
    done
    return 1
}

# --- 1. the window -------------------------------------------------------
shot=$scratch/shot.png
status=0
VELLUMIX_SMOKE_SCREENSHOT=$shot timeout "$start_limit" "$program" >"$scratch/one.out" 2>"$scratch/one.err" || status=$?
cat "$scratch/one.out"
if [ "$status" -ne 0 ]; then fail "the program left with status $status"; cat "$scratch/one.err"; fi
grep -qx "vellumix-smoke: shown" "$scratch/one.out" || fail "the window was never shown"
geometry=$(sed -n 's/^vellumix-smoke: window //p' "$scratch/one.out")
if [ "$geometry" != "54 190 1171 644" ]; then fail "window at \"$geometry\", not \"54 190 1171 644\""; fi
if [ -s "$shot" ] && [ -n "$geometry" ]; then
    read -r x y w h <<<"$geometry"
    expect_pixel "menu bar" $((x + w - 10)) $((y + 5)) 484848
    expect_pixel "window background" $((x + 10)) $((y + h - 10)) 222222
    expect_pixel "the screen outside the window" $((x - 1)) $((y + h)) 000000
else
    fail "no screen shot"
fi

# --- 2. one copy at a time ----------------------------------------------
VELLUMIX_SMOKE_SCREENSHOT=- VELLUMIX_SMOKE_DELAY_MS=600000 "$program" >"$scratch/first.out" 2>"$scratch/first.err" &
first=$!
pids+=("$first")
if wait_for_line "$scratch/first.out" "vellumix-smoke: shown" "$start_limit"; then
    status=0
    VELLUMIX_SMOKE_SCREENSHOT=- timeout "$start_limit" "$program" >"$scratch/second.out" 2>"$scratch/second.err" || status=$?
    if [ "$status" -eq 0 ]; then echo "smoke: ok: a second copy left with status 0"; else fail "a second copy left with status $status"; fi
    if grep -q "vellumix-smoke: shown" "$scratch/second.out"; then fail "a second copy showed a window"; fi
    kill -0 "$first" 2>/dev/null || fail "the first copy did not survive the second"

    kill -KILL "$first"
    wait "$first" 2>/dev/null || true
    status=0
    VELLUMIX_SMOKE_SCREENSHOT=- timeout "$start_limit" "$program" >"$scratch/third.out" 2>"$scratch/third.err" || status=$?
    if [ "$status" -eq 0 ] && grep -qx "vellumix-smoke: shown" "$scratch/third.out"; then
        echo "smoke: ok: after the first copy was killed the next one started"
    else
        grep -qx "vellumix-smoke: shown" "$scratch/third.out" || fail "after the first copy was killed no window showed"
        [ "$status" -eq 0 ] || fail "after the first copy was killed the next one left with status $status"
        cat "$scratch/third.err"
    fi
else
    fail "the long-running copy was never shown"
    cat "$scratch/first.err"
fi

if [ "$failures" -ne 0 ]; then
    echo "smoke: $failures check(s) failed"
    exit 1
fi
echo "smoke: all checks passed"
