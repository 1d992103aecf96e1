# terno-sim replaying a recorded log through a link in a loop: terno's
# monitor shows the receiver's position in navigation mode and its satellites
# in GPS mode, and keeps showing it after leaving the monitor and coming back.
source "$(dirname "$0")/lib.sh"

LOG="$(dirname "$0")/../../data/nmea/GPSmap-76S.log"

"$SIM" replay "$LOG" --loop --speed 4 --link "$E2E_DIR/com2" --received "$E2E_DIR/received" \
    >"$E2E_DIR/sim.out" &
RECEIVER_PID=$!
wait_until [ -L "$E2E_DIR/com2" ]
[[ "$(head -1 "$E2E_DIR/sim.out")" == "$(readlink "$E2E_DIR/com2")" ]] ||
    fail "the first line is not the pseudo-terminal's path"

start_terno_with "TERNO_COM2=$E2E_DIR/com2"
for visit in 1 2; do
    wait_for_at 9 35 " Monitor GPS "
    send Enter
    wait_for_at 11 38 " COM1 "
    send Down
    wait_for_at 14 38 " COM2 "
    send Enter
    wait_for_at 5 18 "Esc to Main Menu"
    wait_for_at 8 53 "  38°54.5087'N"
    wait_for_at 9 53 " 077°26.4523'W"
    send Escape
done

stop_receiver
[[ ! -e "$E2E_DIR/com2" ]] || fail "the link outlived terno-sim"
echo "PASS"
