#!/usr/bin/env bash
# Starts the program on a virtual X display, waits until its window is drawn
# and saves a picture of the whole screen.
# Usage: scripts/screenshot.sh PROGRAM OUTPUT.png [SECONDS_TO_WAIT [ARGUMENTS]]
set -euo pipefail

program=${1:?program path}
output=${2:?output PNG path}
wait_seconds=${3:-3}
arguments=${4:-}

mkdir -p "$(dirname "$output")"
# The window as its Russian users see it (comma decimal separator, Russian
# date), or under the locale SCREENSHOT_LANG names (en_US.UTF-8: in English).
language=${SCREENSHOT_LANG:-ru_RU.UTF-8}
export LANG=$language LC_ALL=$language
# A settings store of its own, so that a size or page stored by a person who
# used the program here does not change the picture.
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME
trap 'rm -rf "$XDG_CONFIG_HOME"' EXIT
xvfb-run --auto-servernum --server-args="-screen 0 1280x800x24" \
  bash -c '
    "$1" $4 &
    pid=$!
    sleep "$3"
    import -window root "$2"
    # Only the window: the empty screen around it goes.
    convert "$2" -trim +repage "$2"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
  ' screenshot "$program" "$output" "$wait_seconds" "$arguments"
echo "Screenshot saved to $output"
