# Sourced by the window benchmarks: a scratch folder, an X server of their own (DISPLAY
# exported), the processes named in $program_pid and $helper_pids stopped at exit, the
# arithmetic of their figures, and the starting and stopping of a window program.
export LC_ALL=C  # a point in $EPOCHREALTIME and in awk's numbers
scratch=$(mktemp -d)
xvfb_pid=""
program_pid=""
helper_pids=""
cleanup() {
  for pid in $program_pid $helper_pids $xvfb_pid; do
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

elapsed() { awk -v from="$1" -v to="$2" 'BEGIN { printf "%.6f", to - from }'; }
median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { printf "%.6f", (v[int((NR + 1) / 2)] + v[int(NR / 2) + 1]) / 2 }'; }

deadline=0
allow() { deadline=$(awk -v now="$EPOCHREALTIME" -v seconds="$1" 'BEGIN { printf "%.6f", now + seconds }'); }
too_late() { awk -v now="$EPOCHREALTIME" -v deadline="$deadline" 'BEGIN { exit !(now > deadline) }'; }

# The first frames of the calculator (its menu) and of bench/empty_window.cpp (its blue), as
# raw RGB bytes, which a screenshot is compared with; $build is the build folder.
first_frames() {
  "$build/weldcalc-headless" --png "$scratch/menu.png" </dev/null >/dev/null
  /usr/bin/convert "$scratch/menu.png" -depth 8 "rgb:$scratch/menu.rgb"
  /usr/bin/convert -size 640x400 'xc:rgb(0,0,170)' -depth 8 "rgb:$scratch/empty.rgb"
}

# Waits until the window shows exactly the frame in the raw RGB file $1.
wait_for_frame() {
  until /usr/bin/import -window "$window" -depth 8 rgb:- 2>/dev/null | cmp -s - "$1"; do
    if too_late; then echo "$2 did not appear" >&2; exit 1; fi
  done
}

# Starts program $1 and sets $program_pid, $window and $startup (seconds until the window
# shows the frame in the raw RGB file $2).
start() {
  local started=$EPOCHREALTIME
  allow 10
  "$1" >>"$scratch/program.log" 2>&1 &
  program_pid=$!
  until window=$(xdotool search --name '^Untitled$' 2>/dev/null); do
    if too_late; then echo "no window appeared" >&2; exit 1; fi
    sleep 0.005
  done
  xdotool windowmove --sync "$window" 0 0  # without a window manager it stands at (-1, -1)
  wait_for_frame "$2" "the first frame of $1"
  startup=$(elapsed "$started" "$EPOCHREALTIME")
}
# Stops the program and waits until the server has taken its window away, so that the next
# start finds its own.
stop() {
  kill "$program_pid"
  wait "$program_pid" 2>/dev/null || true
  program_pid=""
  allow 10
  while xdotool search --name '^Untitled$' >/dev/null 2>&1; do
    if too_late; then echo "the window stayed after its program ended" >&2; exit 1; fi
    sleep 0.005
  done
}
