# Sourced by the window benchmarks: a scratch folder, an X server of their own (DISPLAY
# exported), the processes named in $program_pid and $helper_pids stopped at exit, and the
# arithmetic of their figures.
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
median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { printf "%.3f", (v[int((NR + 1) / 2)] + v[int(NR / 2) + 1]) / 2 }'; }
