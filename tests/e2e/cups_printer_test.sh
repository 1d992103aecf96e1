# LPT1 on a CUPS queue of a cupsd of the test's own: the waypoint list is one
# job of the bytes a file printer gets; the monitor's F3 blocks of one visit
# are one job, sent when the monitor is left, by Esc or by the program's end;
# CUPS's reasons on the printer screen, a queue's name as the screen can show
# it; a cupsd held still (SIGSTOP) waited for 10 s at most, keys live, Esc
# giving up; a printout that could not be sent goes before the next one, or
# at the end into LPT1.PRN with a line on stderr.
source "$(dirname "$0")/lib.sh"

CUPS_DIR="$E2E_DIR/cups"
JOBS="$CUPS_DIR/jobs"
start_cupsd "$CUPS_DIR"
bash "$CUPSD" queue "$CUPS_DIR" Q

sample_library "$WORK/GPSWPT.DAT"
(cd "$WORK" && exec "$SIM" voyage --link "$E2E_DIR/com1" >"$E2E_DIR/sim.out") &
SIM_PID=$!
trap 'kill "$SIM_PID" 2>/dev/null; bash "$CUPSD" stop "$CUPS_DIR"; e2e_cleanup' EXIT
wait_until [ -L "$E2E_DIR/com1" ]

# terno on COM1 = the receiver, LPT1 = $1.
start_on() { start_terno_with "TERNO_COM1=$E2E_DIR/com1 TERNO_LPT1=$1 CUPS_SERVER=$CUPS_SERVER"; }

jobs_written() { find "$JOBS" -name 'job-*' | wc -l; }
# job N: the bytes of the Nth job, as the queue's device got them.
job() { od -An -c "$JOBS/job-$1"; }

# The printer opens cupsd has answered: each asks for the queue's attributes
# once, and the access log has a line for each.
opens() { grep -c '"POST / HTTP/1.1" 200 [0-9]* Get-Printer-Attributes' "$CUPS_DIR/log/access_log" || true; }
opened_since() { [ "$(opens)" -gt "$1" ]; }
# data_logs N: in the monitor's GPS mode with a fix, N presses of F3, each
# once its open of LPT1 is answered.
data_logs() {
    open_monitor
    [[ "$(text_at 2 4 4)" == PDOP ]] || send F10
    wait_for_at 2 4 "PDOP"
    wait_for_at 8 29 " 002 "
    local i before
    for ((i = 0; i < $1; i++)); do
        before=$(opens)
        send F3
        wait_until opened_since "$before"
    done
}
blocks_in() { grep -c '^Date   Time   Type of Fix' "$JOBS/job-$1"; }

cupsd_signal() { kill "-$1" "$(cat "$CUPS_DIR/cupsd.pid")"; }
# wait_long TEXT: until TEXT appears anywhere in the pane, past the 10 s a
# step of a printout may wait for CUPS.
wait_long() { wait_for "$1" 15; }
# A key that must reach a wait for CUPS, not the screen before it: F3 and
# Enter reach theirs within a few milliseconds.
into_the_wait() { sleep 1; }

# The list, to a file and to the queue: the same bytes, in one job.
start_on "$E2E_DIR/lpt1.txt"
print_sample_list
wait_for_at 20 25 "****************"
leave_program
start_on cups:Q
print_sample_list
wait_for_at 20 25 "****************"
wait_until [ -e "$JOBS/job-1" ]
[[ "$(job 1)" == "$(od -An -c "$E2E_DIR/lpt1.txt")" ]] ||
    fail "the job is $(od -c "$JOBS/job-1"), the file printer got $(od -c "$E2E_DIR/lpt1.txt")"
echo "the waypoint list: one job, the bytes of a file printer"

# Two F3s in one visit are one job, sent on Esc; the next visit is the next.
send Escape
data_logs 2
[[ $(jobs_written) == 1 ]] || fail "a data log was sent before the monitor was left"
send Escape
wait_until [ -e "$JOBS/job-2" ]
[[ $(blocks_in 2) == 2 ]] || fail "job 2 holds $(blocks_in 2) blocks"
data_logs 1
send Escape
wait_until [ -e "$JOBS/job-3" ]
[[ $(blocks_in 3) == 1 ]] || fail "job 3 holds $(blocks_in 3) blocks"
echo "the data log: one job per visit of the monitor"

# The queue gone when the monitor is left: the printer screen with CUPS's
# reason; the block is kept and goes before the next visit's.
data_logs 1
lpadmin -x Q
send Escape
wait_for_at 11 21 "The attempt to print on LPT1 failed."
expect_text 16 21 "cups:Q: The printer or class does not exist."
send Escape
wait_for_at 9 35 " Monitor GPS "
bash "$CUPSD" queue "$CUPS_DIR" Q
data_logs 1
send Escape
wait_for_at 9 35 " Monitor GPS "
wait_until [ -e "$JOBS/job-5" ]
[[ $(blocks_in 4) == 1 && $(blocks_in 5) == 1 ]] || fail "jobs 4 and 5 are not one block each"
leave_program
echo "a printout kept: sent before the next one"

# Refused at the port screen's open, with CUPS's reason.
refusals=(
    "cups:NOPE|:|cups:NOPE: The printer or class does not exist."
    "cups:Étage|:|cups:Étage: The printer or class does not exist."
    "cups:Q€|:|cups:Q?: The printer or class does not exist."
    "cups:Q|cupsdisable Q|cups:Q: queue Q is stopped: Paused."
)
for refusal in "${refusals[@]}"; do
    IFS='|' read -r value before reason <<<"$refusal"
    $before
    start_on "$value"
    print_sample_list
    wait_for_at 11 21 "The attempt to open LPT1 failed."
    expect_text 16 21 "$reason"
    send Escape
    wait_for_at 8 18 "Choose the LPT port that is connected to printer"
    send Escape
    wait_for_at 13 18 "001"
    leave_program
    echo "refused: $value"
done

cupsenable Q

# "cups:" where CUPS has no default destination: said so, with what to do.
start_on cups:
print_sample_list
wait_for_at 11 21 "The attempt to open LPT1 failed."
expect_text 16 21 "cups:: CUPS has no default printer."
expect_text 17 21 "Use cups:QUEUE, or set one with lpoptions -d QUEUE"
send Escape
wait_for_at 8 18 "Choose the LPT port that is connected to printer"
send Escape
wait_for_at 13 18 "001"
leave_program
echo "refused: cups: without a default"

# Ended by SIGTERM in the monitor: the visit's data log is still sent whole.
# The server logs an open before terno has its answer and writes the block,
# so the signal follows a third F3: terno asks for that open only once the
# second block is whole, and the third may or may not be.
start_on cups:Q
data_logs 3
kill -TERM "$(ps -o pid= --ppid "$(pane_pid)" | tr -d ' ' | head -n 1)"
wait_for "exit status 143"
wait_until [ -e "$JOBS/job-6" ]
[[ $(blocks_in 6) == [23] && ! -e "$JOBS/job-7" ]] ||
    fail "the visit's log is not one job of its 2 or 3 blocks: $(ls "$JOBS"), $(blocks_in 6) blocks"
echo "SIGTERM in the monitor: the data log sent"

# cupsd held still in the monitor: an F3 is given up at the limit and the
# bottom row says why; Esc during the next F3's wait leaves the monitor at
# once, and Esc gives up the send of the visit's block too, which is kept and
# goes before the next visit's; that visit hears nothing of the last one.
start_on cups:Q
data_logs 1
cupsd_signal STOP
send F3
wait_long "The data log was not printed: CUPS server did not answer within 10 s"
send F3
into_the_wait
send Escape
wait_until eval '[[ "$(text_at 5 18 16)" != "Esc to Main Menu" ]]'
into_the_wait
send Escape
wait_for_at 11 21 "The attempt to print on LPT1 failed."
expect_text 16 21 "cups:Q: given up at Esc."
cupsd_signal CONT
send Escape
wait_for_at 9 35 " Monitor GPS "
data_logs 1
[[ -z "$(text_at 24 1 80 | tr -d ' ')" ]] || fail "the bottom row says \"$(text_at 24 1 80)\""
send Escape
wait_for_at 9 35 " Monitor GPS "
wait_until [ -e "$JOBS/job-8" ]
[[ $(blocks_in 7) == 1 && $(blocks_in 8) == 1 ]] || fail "jobs 7 and 8 are not one block each"
leave_program
echo "cupsd held still: an F3 given up at 10 s, Esc giving up a send, the block kept"

# cupsd held still when the list's printer is chosen: the limit, then Esc,
# on the printer screen; once cupsd goes on, the list prints.
cupsd_signal STOP
start_on cups:Q
print_sample_list
wait_long "The attempt to open LPT1 failed."
expect_text 16 21 "cups:Q: CUPS server did not answer within 10 s."
send Escape
wait_for_at 8 18 "Choose the LPT port that is connected to printer"
send Enter
into_the_wait
send Escape
wait_for_at 11 21 "The attempt to open LPT1 failed."
expect_text 16 21 "cups:Q: given up at Esc."
cupsd_signal CONT
send Escape
wait_for_at 8 18 "Choose the LPT port that is connected to printer"
send Enter
wait_for_at 20 25 "****************"
wait_until [ -e "$JOBS/job-9" ]
[[ "$(job 9)" == "$(job 1)" ]] || fail "the list printed after the wait is $(od -c "$JOBS/job-9")"
leave_program
echo "cupsd held still: the list's printer given up at 10 s and at Esc, then printed"

# cupsd gone after F3: the block cannot be sent, and at the end it is in
# LPT1.PRN, which the line on stderr names.
start_on cups:Q
data_logs 1
bash "$CUPSD" stop "$CUPS_DIR"
send Escape
wait_for_at 11 21 "The attempt to print on LPT1 failed."
expect_text 16 21 "cups:Q: CUPS is not running."
leave_program
# The line as printed, whatever the pane's width made of it.
told="terno: 1 printout for LPT1 (cups:Q) could not be sent: CUPS is not running; it is in LPT1.PRN"
wait_until eval '[[ "$(tm capture-pane -p -J -t e2e)" == *"$told"* ]]'
[[ "$(grep -c '^Date   Time   Type of Fix' "$WORK/LPT1.PRN")" == 1 ]] ||
    fail "LPT1.PRN holds $(od -c "$WORK/LPT1.PRN")"
echo "cupsd gone: the printout saved in LPT1.PRN"

# No server at all: the port screen's open says so.
start_on cups:Q
print_sample_list
wait_for_at 11 21 "The attempt to open LPT1 failed."
expect_text 16 21 "cups:Q: CUPS is not running."
echo "PASS"
