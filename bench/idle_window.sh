#!/usr/bin/env bash
# Runs the window program on an X server of its own and prints what it costs, one
# "name: value unit" a line:
#   startup_to_menu: S s         launch until the window shows the menu, median of 10 starts
#   empty_window_startup: S s    the same for an empty FreeGLUT window (bench/empty_window.cpp)
#   startup_ratio: R x           the first over the second (target: at most 1.5)
#   idle_cpu: R s/s              CPU seconds (user + system) per wall second, idle at the menu
#                                for 10 s (target: below 0.001); the kernel counts CPU time in
#                                ticks of 1/CLK_TCK s, so one tick in the ten seconds is 0.001
#   peak_rss: N kB               peak resident memory after a visit to every screen (options 1
#                                to 12, the ultrasonic one with the beep of a third leg)
# A start is timed from launch until a screenshot of the window equals the expected first
# frame; both programs are started in turn, ten times each, on the same display.
# usage: bench/idle_window.sh [BUILD_DIR]   (default: build; needs weldcalc, weldcalc-headless
#        and empty_window built there)
set -euo pipefail
build=$(realpath "${1:-build}")
source "$(dirname "$0")/window_session.sh"

# Every key of a screen visit, Enter written as \r; the headless driver reads them as they
# stand and xdotool types them by their key names. Each screen's continue question is
# answered N; the rejected choice 99 at the end makes the last frame unlike any before it.
visit_keys='1\r.2\r1\r.1\r.1\r.1\r.1\rN\r'
visit_keys+='2\r.2\r1\r.2\r.1\r.1\r.1\r.1\r.01\r.001\rN\r'
visit_keys+='3\r24\rWPS-1\rGMAW\rER70S-6\r.035\rBRIGHTWIRE\rCO2\r8\r.5\r3\r.75\r30\r.1\r'
visit_keys+='WPS-2\rSMAW\rE7018\r1/8\rHARDWELD\r\r4\r.3\r2.5\r.9\rN\rN\r'
visit_keys+='4\r.375\r.5\rN\r'
visit_keys+='5\r1\r.125\r60\r.125\rN\r'
visit_keys+='6\r1\r.125\r.5\r.125\r60\rN\r'
visit_keys+='7\r1\r.125\r.125\r45\rN\r'
visit_keys+='8\r1\r.5\r.125\r.125\r45\rN\r'
visit_keys+='9\r1\r.5\r4\rN\r'
visit_keys+='10\r.25\r.125\rN\r'
visit_keys+='11\r30000\r150\r25\r10\rN\r'
visit_keys+='12\r\r3\r60\r.5\r60\r\r\r1\rn\r'  # sound path 3 at 60 degrees in 0.5: the third leg beeps
visit_keys+='99\r'
key_names() {
  printf '%b' "$1" | od -An -v -c | awk '{
    for (i = 1; i <= NF; i++) {
      k = $i
      if (k == "\\r") k = "Return"; else if (k == ".") k = "period"; else if (k == "/") k = "slash"
      else if (k == "-") k = "minus"
      printf "%s ", k
    } }'
}

first_frames
# The frame waited for after the visit, as raw RGB bytes, which a screenshot is compared with.
beeps=$(printf '%b' "$visit_keys" | "$build/weldcalc-headless" --beeps --png "$scratch/visited.png" 2>&1 >/dev/null |
  grep -c '^beep$' || true)
[ "$beeps" = 1 ] || { echo "the screen visit's keys do not lead to the ultrasonic beep" >&2; exit 1; }
/usr/bin/convert "$scratch/visited.png" -depth 8 "rgb:$scratch/visited.rgb"

ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }  # user + system time of the process

program_times=()
empty_times=()
for run in 1 2 3 4 5 6 7 8 9 10; do
  start "$build/empty_window" "$scratch/empty.rgb"
  empty_times+=("$startup")
  stop
  start "$build/weldcalc" "$scratch/menu.rgb"
  program_times+=("$startup")
  [ "$run" = 10 ] || stop
done
program_startup=$(median "${program_times[@]}")
empty_startup=$(median "${empty_times[@]}")
echo "startup_to_menu: $program_startup s"
echo "empty_window_startup: $empty_startup s"
echo "startup_ratio: $(awk -v a="$program_startup" -v b="$empty_startup" 'BEGIN { printf "%.2f", a / b }') x"

# The last start stays at its menu.
before=$(ticks "$program_pid")
idle_from=$EPOCHREALTIME
sleep 10
after=$(ticks "$program_pid")
idle_to=$EPOCHREALTIME
echo "idle_cpu: $(awk -v ticks="$((after - before))" -v tick="$(getconf CLK_TCK)" -v wall="$(elapsed "$idle_from" "$idle_to")" \
  'BEGIN { printf "%.4f", ticks / tick / wall }') s/s"

focus
xdotool key --delay 10 $(key_names "$visit_keys")
wait_for_frame "$scratch/visited.rgb" "the menu after the screen visit" 30
echo "peak_rss: $(awk '/^VmHWM/ { print $2 }' "/proc/$program_pid/status") kB"
