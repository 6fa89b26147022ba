#!/usr/bin/env bash
# Starts the window program on an X server of its own, measures the time to the menu's first
# frame, leaves it idle at the menu for ten seconds, and prints what it cost:
#   startup_to_menu: S s        launch until the window shows the menu (screenshot-polled)
#   idle_cpu: S s               CPU time (user + system) used during the ten idle seconds
#   total_cpu: S s              CPU time used from launch to the end of the idle wait
#   peak_rss: N kB              the process's peak resident memory
# usage: bench/idle_window.sh [BUILD_DIR]   (default: build)
set -euo pipefail
build=$(realpath "${1:-build}")
scratch=$(mktemp -d)
xvfb_pid=""
program_pid=""
cleanup() {
  for pid in $program_pid $xvfb_pid; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$scratch"
}
trap cleanup EXIT

# Xvfb picks a free display number and writes it to the pipe.
exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 1024x768x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r -t 10 -u "$display_fd" number
exec {display_fd}>&-
export DISPLAY=":$number"

"$build/weldcalc-headless" --png "$scratch/menu.png" </dev/null >/dev/null

seconds_now() { date +%s.%N; }
cpu_seconds() {  # user + system time of the process, from /proc
  awk -v tick="$(getconf CLK_TCK)" '{ printf "%.2f", ($14 + $15) / tick }' "/proc/$1/stat"
}

start=$(seconds_now)
"$build/weldcalc" >"$scratch/program.log" 2>&1 &
program_pid=$!
too_late() { (( $(echo "$(seconds_now) - $start > 10" | bc) )); }
until window=$(xdotool search --name '^Untitled$'); do
  too_late && { echo "no window appeared" >&2; exit 1; }
  sleep 0.005
done
xdotool windowmove --sync "$window" 0 0  # without a window manager it stands at (-1, -1)
until [ "$(import -window "$window" png:- | /usr/bin/compare -metric AE "$scratch/menu.png" - null: 2>&1)" = 0 ]; do
  too_late && { echo "the menu did not appear" >&2; exit 1; }
done
shown=$(seconds_now)

before=$(cpu_seconds "$program_pid")
sleep 10
after=$(cpu_seconds "$program_pid")

echo "startup_to_menu: $(echo "$shown - $start" | bc -l | xargs printf '%.3f') s"
echo "idle_cpu: $(echo "$after - $before" | bc -l | xargs printf '%.2f') s"
echo "total_cpu: $after s"
echo "peak_rss: $(awk '/^VmHWM/ { print $2 }' "/proc/$program_pid/status") kB"
