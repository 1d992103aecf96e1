# The printed list going to a pipe on LPT1: a far end that goes away shows
# the printer screen and terno carries on; a far end that stops reading
# still lets SIGTERM end terno and give the terminal back.
source "$(dirname "$0")/lib.sh"

sample_library "$WORK/GPSWPT.DAT"
LPT1="$E2E_DIR/lpt1"
mkfifo "$LPT1"

# far_end leaves|stalls: the printer's far end on a pipe of one page, less
# than the list of every waypoint. "leaves" takes a little and is gone.
far_end() {
    rm -f "$E2E_DIR/far-end-ready"
    python3 -c '
import fcntl, os, sys, time
fd = os.open(sys.argv[1], os.O_RDWR)
fcntl.fcntl(fd, 1031, 4096)  # F_SETPIPE_SZ
open(sys.argv[3], "w").close()
if sys.argv[2] == "leaves":
    os.read(fd, 100)
else:
    time.sleep(600)
' "$LPT1" "$1" "$E2E_DIR/far-end-ready" &
    FAR_END_PID=$!
    wait_until [ -e "$E2E_DIR/far-end-ready" ]
}
trap '[[ -z "${FAR_END_PID:-}" ]] || kill "$FAR_END_PID" 2>/dev/null || true; e2e_cleanup' EXIT

# print_everything: every waypoint marked and printed on LPT1.
print_everything() {
    start_terno_with "TERNO_LPT1=$LPT1"
    print_sample_list
}

far_end leaves
print_everything
wait_for_at 11 21 "The attempt to open LPT1 failed."
expect_text 12 21 "Make sure the printer is turned on."
send Escape
wait_for_at 8 18 "Choose the LPT port that is connected to printer"
send Escape
wait_for_at 13 18 "001"
leave_program
echo "a far end that leaves: the printer screen"

far_end stalls
print_everything
wait_for_at 20 26 "Printing..."
kill -TERM "$(ps -o pid= --ppid "$(pane_pid)" | tr -d ' ' | head -n 1)"
wait_for "exit status 143"
flags=$(tm display -p -t e2e '#{alternate_on} #{cursor_flag} #{keypad_flag}')
[[ "$flags" == "0 1 0" ]] ||
    fail "alternate screen, cursor shown, keypad mode are $flags, not 0 1 0"
echo "a far end that stalls: SIGTERM ends terno"
echo "PASS"
