#!/usr/bin/env bash
# The end of the window program with a printed page waiting on a print server that accepts
# connections and never answers, one "name: value unit" a line (median of 5 runs):
#   print_end_window_gone: S s   option 13 and a key until the window is gone
#   print_end_exit: S s          the same key until the process has ended (goal: at most the
#                                end's bound for the print server, 3 s, plus 0.5 s)
# Each run types a printed copy of the cost comparison and option 13, waits until the window
# shows the credits, then times the key; every run must end with code 0 and one line saying
# that the server did not answer.
# usage: bench/print_end.sh [BUILD_DIR]   (default: build; needs weldcalc and
#        weldcalc-headless built there)
set -euo pipefail
build=$(realpath "${1:-build}")
source "$(dirname "$0")/window_session.sh"

# The print server that never answers: it takes every connection and holds it. The program
# asks it for its default printer, not the one this machine or its user has chosen.
export CUPS_SERVER="$scratch/hung-cups.sock" CUPS_SERVERROOT="$scratch" HOME="$scratch"
unset PRINTER LPDEST
/usr/bin/python3 -c '
import socket, sys
listener = socket.socket(socket.AF_UNIX)
listener.bind(sys.argv[1])
listener.listen(64)
held = []
while True:
    held.append(listener.accept()[0])
' "$CUPS_SERVER" &
helper_pids=$!
wait_until 10 "the print server that never answers did not listen" test -S "$CUPS_SERVER"

# The answers up to the printed copy (the cost comparison's worked example), then option 13.
answers=(3 30 '' SMAW E7018 1/8 HARDWELD '' 3.5 .30 1.75 .65
  WPS-2 GMAW ER70S-6 .035 BRIGHTWIRE CO2 8.5 .45 2.40 .85 40 .05 y n 13)
headless_frame credits "$(printf '%s\\r' "${answers[@]}")"

gone_times=()
exit_times=()
for run in 1 2 3 4 5; do
  launch "$build/weldcalc"
  focus
  for answer in "${answers[@]}"; do
    [ -z "$answer" ] || xdotool type --delay 10 -- "$answer"
    xdotool key Return
  done
  wait_for_frame "$scratch/credits.rgb" "the credits after the answers" 30
  pressed=$EPOCHREALTIME
  xdotool key x
  wait_until 10 "the window did not close on the credits key" no_window
  gone=$EPOCHREALTIME
  wait_until 10 "the program did not end after the credits key" ended "$program_pid"
  ended=$EPOCHREALTIME
  status=0
  wait "$program_pid" || status=$?
  program_pid=""
  if [ "$status" != 0 ] || [ "$(wc -l <"$scratch/program.log")" != 1 ] ||
    ! grep -q '^weldcalc: the page could not be printed: the print server did not answer within ' "$scratch/program.log"; then
    echo "${0##*/}: run $run ended with code $status and wrote:" >&2
    cat "$scratch/program.log" >&2
    exit 1
  fi
  gone_times+=("$(elapsed "$pressed" "$gone")")
  exit_times+=("$(elapsed "$pressed" "$ended")")
done
echo "print_end_window_gone: $(median "${gone_times[@]}") s"
echo "print_end_exit: $(median "${exit_times[@]}") s"
