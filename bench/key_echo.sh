#!/usr/bin/env bash
# The time from a key sent through XTest to the frame that shows its echo, one
# "name: value unit" a line:
#   key_echo: S s                 the calculator at its menu prompt, median of 50 keys
#   empty_window_key_echo: S s    the same for an empty FreeGLUT window that redraws on a key
#                                 (bench/empty_window.cpp)
#   key_echo_ratio: R x           the first over the second (goal: at most 1.2)
# The script finds the window once it is shown and focuses it; bench/key_echo.cpp sends the
# keys and times the frames. The calculator gets "1" and Backspace in turn, so that every key
# changes its screen (a second digit could make a choice out of range, which is refused
# without an echo), and each of its frames must change the window's pixels; the empty window
# gets the same keys.
# usage: bench/key_echo.sh [BUILD_DIR]   (default: build; needs weldcalc, weldcalc-headless,
#        empty_window and key_echo built there)
set -euo pipefail
build=$(realpath "${1:-build}")
source "$(dirname "$0")/window_session.sh"

first_frames
start "$build/weldcalc" "$scratch/menu.rgb"
focus
program_times=$("$build/key_echo" --changes "$window" 1 BackSpace)
stop
start "$build/empty_window" "$scratch/empty.rgb"
focus
empty_times=$("$build/key_echo" "$window" 1 BackSpace)
stop

program_echo=$(median $program_times)
empty_echo=$(median $empty_times)
echo "key_echo: $program_echo s"
echo "empty_window_key_echo: $empty_echo s"
echo "key_echo_ratio: $(awk -v a="$program_echo" -v b="$empty_echo" 'BEGIN { printf "%.2f", a / b }') x"
