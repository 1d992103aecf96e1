# The receiver's link on a real terminal, as a user meets it: terno-sim
# killed at several moments of its stream and started again at the same
# --link, then the same over TCP. While it is away the position leaves the
# screen and row 24 says the port is gone; the program holds no deleted
# device; the simulator that comes back is shown at once.
source "$(dirname "$0")/lib.sh"

sample_library "$WORK/GPSWPT.DAT"

# start_sim ARGS...: the voyage at five times life, for a while.
start_sim() {
    (cd "$WORK" && exec "$SIM" voyage --speed 5 "$@" >"$E2E_DIR/sim.out") &
    RECEIVER_PID=$!
}
stop_sim() {
    stop_receiver
}
terno_pid() { pgrep -n -f "^$TERNO\$"; }
matches() { [[ "$(text_at "$1" "$2" "$3")" =~ $4 ]]; }
position_shown() { matches 8 53 15 "^  50°[34][0-9]\.[0-9]{3}'N"; }
position_blank() { matches 8 53 15 "^ +$"; }
notice_says() { [[ "$(text_at 24 1 80)" == *"$1"* ]]; }
holds_deleted_device() { ls -l "/proc/$(terno_pid)/fd" 2>/dev/null | grep -q '(deleted)'; }

start_sim --link "$E2E_DIR/com1"
wait_until [ -L "$E2E_DIR/com1" ]
start_terno_with "TERNO_COM1=$E2E_DIR/com1"
open_monitor
for moment in 0 0.3 0.6 0.9; do
    wait_until position_shown
    sleep "$moment"
    stop_sim
    wait_until position_blank
    wait_until notice_says "COM1 ($E2E_DIR/com1): "
    wait_until notice_says "; trying again"
    wait_until eval '! holds_deleted_device'
    start_sim --link "$E2E_DIR/com1"
done
wait_until position_shown
wait_until eval '[[ "$(text_at 24 1 80)" =~ ^\ +$ ]]'
leave_program
stop_sim

# Over TCP: a simulator that dies is refused, named, and read again when
# it is back on the same port.
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
start_sim --tcp "$port"
wait_until grep -q "^tcp 127.0.0.1:$port" "$E2E_DIR/sim.out"
start_terno_with "TERNO_COM1=tcp://127.0.0.1:$port"
open_monitor
wait_until position_shown
stop_sim
wait_until position_blank
wait_until notice_says "COM1 (tcp://127.0.0.1:$port): connection refused; trying again"
start_sim --tcp "$port"
wait_until position_shown
leave_program
stop_sim

# A recording that cannot be written is said on row 24 and once more when
# the terminal is back; the monitor reads on.
start_sim --link "$E2E_DIR/com1"
wait_until [ -L "$E2E_DIR/com1" ]
start_terno_with "TERNO_COM1=$E2E_DIR/com1 TERNO_RECORD=/dev/full"
open_monitor
wait_until position_shown
wait_until notice_says "Recording to /dev/full stopped: No space left on device"
send Escape
wait_for_at 9 35 " Monitor GPS "
send Escape
wait_for "terno: recording to /dev/full stopped: No space left on device"
wait_for "exit status 0"
echo "PASS"
