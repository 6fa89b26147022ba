#!/usr/bin/env bash
# Peak resident memory of the headless driver as the length of its standard input grows,
# one "name: value unit" a line:
#   headless_peak_rss_1mb_keys: N KiB     1 MB of keys
#   headless_peak_rss_50mb_keys: N KiB    50 MB of the same keys
#   headless_peak_rss_ratio: R x          the second over the first (target: at most 1.1)
# The keys keep the program busy: the fillet weld screen answered and repeated, over and
# over. Each run must end waiting at the screen's first prompt, or the keys went astray and
# the figures would measure something else (then the script fails).
# usage: bench/headless_memory.sh [BUILD_DIR]   (default: build)
set -euo pipefail
export LC_ALL=C  # a point in awk's numbers
build=$(realpath "${1:-build}")
cmake --build "$build" --target weldcalc-headless >/dev/null
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The menu's option 4, then both legs and Y at the continue question, again and again.
round=$'0.375\r0.5\rY\r'

# Peak RSS in KiB of one run on about `bytes` bytes of keys, all of them whole rounds.
peak_rss() {
  local rounds=$(( ($1 - 2) / ${#round} ))
  { printf '4\r'; yes "$round" | tr -d '\n' | head -c $(( rounds * ${#round} )); } >"$scratch/keys"
  # The keys go through a pipe that stays open until the driver has taken them all and waits
  # for more; its peak (VmHWM) is read then, while it runs. (The kernel's figure for a child
  # that has ended, ru_maxrss, also counts the parent's memory copied before the exec.)
  /usr/bin/python3 - "$build/weldcalc-headless" "$scratch/keys" "$scratch/screen" <<'PYTHON'
import array, fcntl, subprocess, sys, termios, time
program, keys, screen = sys.argv[1:]
with open(keys, "rb") as source, open(screen, "wb") as stdout:
    driver = subprocess.Popen([program], stdin=subprocess.PIPE, stdout=stdout)
    while chunk := source.read(65536):
        driver.stdin.write(chunk)
    driver.stdin.flush()
    def waiting():  # the pipe empty and the driver asleep: blocked reading it, every key taken
        unread = array.array("i", [0])
        fcntl.ioctl(driver.stdin.fileno(), termios.FIONREAD, unread)
        state = open(f"/proc/{driver.pid}/stat").read().rsplit(")", 1)[1].split()[0]
        return unread[0] == 0 and state == "S"
    while not waiting():
        time.sleep(0.01)
    status = open(f"/proc/{driver.pid}/status").read()
    driver.stdin.close()
    if driver.wait() != 0:
        sys.exit("the driver failed")
print(next(line.split()[1] for line in status.splitlines() if line.startswith("VmHWM:")))
PYTHON
  if ! head -n 1 "$scratch/screen" | grep -q '^ENTER 1st LEG SIZE? *$'; then
    echo "the keys did not end at the fillet weld's first prompt; the screen reads:" >&2
    cat "$scratch/screen" >&2
    exit 1
  fi
}

small=$(peak_rss 1000000)
large=$(peak_rss 50000000)
echo "headless_peak_rss_1mb_keys: $small KiB"
echo "headless_peak_rss_50mb_keys: $large KiB"
awk -v s="$small" -v l="$large" 'BEGIN { printf "headless_peak_rss_ratio: %.3f x\n", l / s }'
