#!/usr/bin/env bash
# CPU and frame rate of the game idling on its title page (or, with PAGE=menu, on the main menu, reached
# by a key press) in a window on a private Xvfb display. After the splash pages and the level load have
# passed (WARMUP seconds), it samples the process's CPU time from /proc over SECONDS and counts the
# window's buffer swaps with a perf uprobe (root only; without it the frame rate is not reported).
# Prints fps, cores used and CPU ms per frame, RUNS times. Pin it as the other runs are, e.g.
# CORES=2-5 bench/idlecpu.sh. PROGRAM names another build of the game beside it (e.g. a copy of the
# previous build, for an interleaved comparison). Extra arguments after the first two go to the game.
# MOUSE=1 moves the pointer over the window without a pause (xdotool) while it measures: the frames a
# player sees while the mouse moves over the page. XDISPLAY picks the first display number to try,
# NETNS a network namespace to run the game in (root only), so that runs beside others keep apart.
# usage: bench/idlecpu.sh [build folder (build/Release)] [runs (3)] [game arguments...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build/Release}"
runs="${2:-3}"
shift $(( $# > 2 ? 2 : $# ))
page="${PAGE:-title}"
seconds="${SECONDS_MEASURED:-20}"
warmup="${WARMUP:-25}"
cores="${CORES:-0-3}"
program="${PROGRAM:-tarnhold}"
mouse="${MOUSE:-0}"
netns=()
if [[ -n "${NETNS:-}" ]]; then
    netns=(ip netns exec "$NETNS")
fi
game="$build/towergame/$program"
if [[ ! -x "$game" ]]; then
    echo "idlecpu: no $game; build it first (scripts/run builds the data set too)" >&2
    exit 1
fi
sdl="$(ldd "$game" | awk '/libSDL2-2.0.so/ { print $3 }')"
# the swap counter: a uprobe on SDL's buffer swap, added for this run unless it is there already
swapprobe() {
    perf probe -l 2>/dev/null | awk '/SDL_GL_SwapWindow/ { print $1; exit }'
}
probe=""
addedprobe=""
if [[ "$(id -u)" == 0 ]] && command -v perf >/dev/null 2>&1 && [[ -n "$sdl" ]]; then
    probe="$(swapprobe)"
    if [[ -z "$probe" ]] && perf probe -q -x "$sdl" SDL_GL_SwapWindow 2>/dev/null; then
        probe="$(swapprobe)"
        addedprobe="$probe"
    fi
fi

display="${XDISPLAY:-77}"
while [[ -e "/tmp/.X11-unix/X$display" || -e "/tmp/.X$display-lock" ]]; do
    display=$((display + 1))
done
work="$(mktemp -d)"
xvfb=""
gamepid=""
moverpid=""
cleanup() {
    [[ -n "$moverpid" ]] && kill "$moverpid" 2>/dev/null && wait "$moverpid" 2>/dev/null
    [[ -n "$gamepid" ]] && kill "$gamepid" 2>/dev/null && wait "$gamepid" 2>/dev/null
    [[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    [[ -n "$addedprobe" ]] && perf probe -q -d "$addedprobe" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
# wider and taller than the game's 1280 x 800 window
Xvfb ":$display" -screen 0 1600x900x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
sleep 1

# press and release one key on the display through the XTEST extension
press() {
    DISPLAY=":$display" python3 - "$1" <<'PY'
import ctypes, sys, time
x11 = ctypes.CDLL("libX11.so.6")
xtst = ctypes.CDLL("libXtst.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XStringToKeysym.restype = ctypes.c_ulong
dpy = x11.XOpenDisplay(None)
code = x11.XKeysymToKeycode(ctypes.c_void_p(dpy), ctypes.c_ulong(x11.XStringToKeysym(sys.argv[1].encode())))
for down in (1, 0):
    xtst.XTestFakeKeyEvent(ctypes.c_void_p(dpy), code, down, 0)
    x11.XFlush(ctypes.c_void_p(dpy))
    time.sleep(0.2)
PY
}

# move the pointer round an ellipse over the middle of the window, 50 steps a second, until killed
move_mouse() {
    local step=0
    while true; do
        DISPLAY=":$display" xdotool mousemove \
            "$(awk -v s="$step" 'BEGIN { printf "%d", 640 + 400 * cos(s / 25.0) }')" \
            "$(awk -v s="$step" 'BEGIN { printf "%d", 400 + 250 * sin(s / 25.0) }')"
        step=$((step + 1))
        sleep 0.02
    done
}

cpu_ticks() {
    awk '{ print $14 + $15 }' "/proc/$1/stat"
}

pointer="$([[ "$mouse" == 1 ]] && echo "mouse moving" || echo "idle")"
echo "run  fps    cores  cpu_ms_per_frame  ($program, $page page, $pointer, ${seconds}s, cores $cores, load $(cut -d' ' -f1 /proc/loadavg))"
for ((i = 1; i <= runs; i++)); do
    mkdir -p "$work/home" "$work/tmp"
    (cd "$build/towergame" && HOME="$work/home" TMPDIR="$work/tmp" DISPLAY=":$display" SDL_AUDIODRIVER=dummy \
        exec "${netns[@]}" taskset -c "$cores" "./$program" "$@" >"$work/game.log" 2>&1) &
    gamepid=$!
    sleep "$warmup"
    if [[ "$page" == menu ]]; then
        press a
        sleep 3
    fi
    if ! kill -0 "$gamepid" 2>/dev/null; then
        echo "$i    the game ended before the measurement; its last lines:"
        tail -5 "$work/game.log"
        wait "$gamepid" 2>/dev/null || true
        gamepid=""
        rm -rf "$work/home" "$work/tmp"
        continue
    fi
    if [[ "$mouse" == 1 ]]; then
        move_mouse &
        moverpid=$!
        sleep 1
    fi
    hz="$(getconf CLK_TCK)"
    before="$(cpu_ticks "$gamepid")"
    if [[ -n "$probe" ]]; then
        swaps="$(perf stat -x, -e "$probe" -p "$gamepid" sleep "$seconds" 2>&1 | awk -F, '/SDL_GL_SwapWindow/ { print $1 }')"
    else
        sleep "$seconds"
        swaps=""
    fi
    after="$(cpu_ticks "$gamepid")"
    if [[ -n "$moverpid" ]]; then
        kill "$moverpid"
        wait "$moverpid" 2>/dev/null || true
        moverpid=""
    fi
    kill "$gamepid"
    wait "$gamepid" 2>/dev/null || true
    gamepid=""
    rm -rf "$work/home" "$work/tmp"
    python3 - "$i" "$before" "$after" "$hz" "$seconds" "${swaps:-}" <<'PY'
import sys
run, before, after, hz, seconds = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4]), float(sys.argv[5])
cores = (after - before) / hz / seconds
frames = int(sys.argv[6]) if sys.argv[6].isdigit() else 0
if frames:
    fps = frames / seconds
    print("%-4s %-6.1f %-6.2f %.1f" % (run, fps, cores, 1000.0 * cores / fps))
else:
    print("%-4s ?      %-6.2f ?" % (run, cores))
PY
done
