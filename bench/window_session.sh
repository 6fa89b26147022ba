# Sourced by the window benchmarks: a scratch folder, an X server of their own (DISPLAY
# exported), the processes named in $program_pid and $helper_pids stopped at exit, the
# arithmetic of their figures, bounded waits, and the starting, focusing and stopping of a
# window program.
export LC_ALL=C  # a point in $EPOCHREALTIME and in awk's numbers
scratch=$(mktemp -d)
xvfb_pid=""
program_pid=""
helper_pids=""

# A deadline in microseconds and a pause of 5 ms (a read from a pipe nobody writes to), none
# of them starting a process: on a busy machine a `sleep 0.005` or an awk takes tens of
# milliseconds, which a timed wait would add to its figure.
deadline=0
allow() { deadline=$(( ${EPOCHREALTIME/./} + $1 * 1000000 )); }  # $1 whole seconds from now
too_late() { (( ${EPOCHREALTIME/./} > deadline )); }
exec {pause_fd}<> <(:)
pause() { read -r -t 0.005 -u "$pause_fd" _ || true; }

# The one way these scripts wait: runs the command given until it succeeds, $1 seconds at
# most; when they run out, says on standard error what did not happen ($2, such as "the
# window was not shown") and fails, which ends a script under set -e.
wait_until() {
  local seconds=$1 what=$2 deadline
  shift 2
  allow "$seconds"
  until "$@"; do
    if too_late; then
      echo "${0##*/}: $what within $seconds s" >&2
      return 1
    fi
    pause
  done
}

ended() { ! kill -0 "$1" 2>/dev/null; }

# Ends process $1 by its id (SIGTERM, and SIGKILL if it is still there after 5 s).
end_process() {
  kill "$1" 2>/dev/null || return 0
  wait_until 5 "process $1 did not end on SIGTERM" ended "$1" || kill -KILL "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

cleanup() {
  for pid in $program_pid $helper_pids $xvfb_pid; do end_process "$pid"; done
  rm -rf "$scratch"
}
trap cleanup EXIT

# Xvfb picks a free display number and writes it to the pipe. -noreset: without it the
# server resets whenever its last client leaves, as every xdotool call does before the
# program has connected, and drops a program that is still opening the display then.
exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 1024x768x24 -nolisten tcp -noreset >"$scratch/xvfb.log" 2>&1 &
xvfb_pid=$!
if ! read -r -t 10 -u "$display_fd" number; then
  echo "${0##*/}: Xvfb gave no display number within 10 s; it wrote:" >&2
  cat "$scratch/xvfb.log" >&2
  exit 1
fi
exec {display_fd}>&-
export DISPLAY=":$number"

elapsed() { awk -v from="$1" -v to="$2" 'BEGIN { printf "%.6f", to - from }'; }
median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { printf "%.6f", (v[int((NR + 1) / 2)] + v[int(NR / 2) + 1]) / 2 }'; }

# The screen the headless driver shows after the keys $2 (bytes, Enter as \r), as the raw
# RGB bytes $scratch/$1.rgb that a screenshot is compared with; $build is the build folder.
headless_frame() {
  printf '%b' "$2" | "$build/weldcalc-headless" --png "$scratch/$1.png" >/dev/null
  /usr/bin/convert "$scratch/$1.png" -depth 8 "rgb:$scratch/$1.rgb"
}

# The first frames of the calculator (its menu) and of bench/empty_window.cpp (its blue).
first_frames() {
  headless_frame menu ''
  /usr/bin/convert -size 640x400 'xc:rgb(0,0,170)' -depth 8 "rgb:$scratch/empty.rgb"
}

no_window() { ! xdotool search --name '^Untitled$' >/dev/null 2>&1; }

# Sets $window to the window captioned Untitled once the server shows it (mapped and
# viewable: the window is named before it is mapped, and an unmapped window cannot take the
# focus). Ends the script, with the program's output, if the program ended first.
shown_window() {
  if ended "$program_pid"; then
    local status=0
    wait "$program_pid" || status=$?
    echo "${0##*/}: the program ended with code $status before its window was shown; it wrote:" >&2
    cat "$scratch/program.log" >&2
    exit 1
  fi
  window=$(xdotool search --onlyvisible --name '^Untitled$' 2>/dev/null | head -n 1) && [ -n "$window" ]
}

# Starts program $1 (its output in $scratch/program.log) and sets $launched (when),
# $program_pid, and $window once the window is shown. The display must have no window
# captioned Untitled first, so that the one found is this program's own.
launch() {
  wait_until 10 "an earlier window captioned Untitled stayed" no_window
  launched=$EPOCHREALTIME
  "$1" >"$scratch/program.log" 2>&1 &
  program_pid=$!
  wait_until 10 "no window captioned Untitled was shown" shown_window
}

# Keys go to the window that has the focus; xdotool's windowfocus --sync gives up after a
# while and still reports success, so the focus is read back.
has_focus() {
  xdotool windowfocus "$window" 2>/dev/null || true
  [ "$(xdotool getwindowfocus 2>/dev/null)" = "$window" ]
}
focus() { wait_until 10 "the window $window did not take the focus" has_focus; }

# Waits until the window shows exactly the frame in the raw RGB file $1.
shows_frame() { /usr/bin/import -window "$window" -depth 8 rgb:- 2>/dev/null | cmp -s - "$1"; }
wait_for_frame() { wait_until "$3" "$2 did not appear" shows_frame "$1"; }

# Starts program $1 and sets $program_pid, $window and $startup (seconds until the window
# shows the frame in the raw RGB file $2).
start() {
  launch "$1"
  xdotool windowmove "$window" 0 0  # without a window manager FreeGLUT's default is (-1, -1)
  wait_for_frame "$2" "the first frame of $1" 10
  startup=$(elapsed "$launched" "$EPOCHREALTIME")
}

# Stops the program by its id.
stop() {
  end_process "$program_pid"
  program_pid=""
}
