#!/usr/bin/env bash
# What only the real program shows: its options, a machine without a display, and signals.
set -uo pipefail
game=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_RUNTIME_DIR
export XDG_DATA_HOME=$folder ALSOFT_DRIVERS=null

fail() {
    echo "$1" >&2
    cat "$folder/output" >&2
    exit 1
}

for options in --nonsense "--size 12" "--server ftp://example.org"; do
    "$game" $options &>"$folder/output" && fail "$options was accepted"
    grep -q Usage "$folder/output" || fail "$options gave no usage"
done

# One driver has nothing to connect to, and the other has no OpenGL ES.
for driver in x11 dummy; do
    SDL_VIDEODRIVER=$driver "$game" &>"$folder/output" && fail "started with $driver"
    [ "$(grep -c . "$folder/output")" = 1 ] || fail "$driver gave other than one line"
done

# With job control, a job in the background does not ignore SIGINT.
set -m
for signal in INT TERM; do
    SDL_VIDEODRIVER=offscreen "$game" --size 320x180 --data-dir "$folder/$signal" &>"$folder/output" &
    while [ ! -d "$folder/$signal" ] && kill -0 $!; do sleep 0.05; done
    kill -$signal $!
    wait $! || fail "SIG$signal gave no clean end"
done
