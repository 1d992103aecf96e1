# terno-sim as the receiver: a voyage from the sample library sails on
# COM1, and terno's monitor shows in both modes the position, the course,
# the destination's name from GPSWPT.DAT and the steering bar.
source "$(dirname "$0")/lib.sh"

sample_library "$WORK/GPSWPT.DAT"

# The Needles to the Nab Tower: one long leg, sailed 30 times as fast, so
# that the vessel soon wanders off the track.
(cd "$WORK" && exec "$SIM" voyage --route 1,13 --speed 30 --link "$E2E_DIR/com1" \
    >"$E2E_DIR/sim.out") &
RECEIVER_PID=$!
wait_until [ -L "$E2E_DIR/com1" ]
wait_until grep -q '^sailing: 001 NEEDLES FAIRWAY; 013 NAB TOWER;$' "$E2E_DIR/sim.out"

start_terno_with "TERNO_COM1=$E2E_DIR/com1"
open_monitor

# matches ROW COLUMN LENGTH REGEX: what the pane shows there matches.
matches() { [[ "$(text_at "$1" "$2" "$3")" =~ $4 ]]; }
expect_steering_bar() {
    wait_until matches 21 21 2 '^[1½]┌$'
    expect_text 21 42 "┼"
    wait_until matches 20 22 41 '[▌▐]'
}

# Navigation mode: position, bearings of the leg, course, the name of 013.
wait_until matches 8 53 15 "^  50°[34][0-9]\.[0-9]{3}'N"
wait_until matches 9 53 15 "^ 001°[0-9]{2}\.[0-9]{3}'W"
wait_until matches 14 47 21 "^ [0-9]{3}\.[0-9]°Tr  [0-9]{3}\.[0-9]°Mag $"
wait_until matches 17 47 21 "^ [0-9]{3}\.[0-9]°Tr  [0-9]{3}\.[0-9]°Mag $"
wait_until matches 11 47 21 "^ [0-9]{3}\.[0-9]°Tr  [0-9]{3}\.[0-9]°Mag"
wait_for_at 8 29 " 013 "
wait_for_at 9 15 "NAB TOWER"
expect_steering_bar

# GPS mode: the same from RMC, RMB, GGA.
send F10
wait_for_at 2 4 "PDOP"
wait_until matches 8 53 15 "^  50°[34][0-9]\.[0-9]{3}'N"
wait_until matches 11 47 21 "^     [0-9]{3}\.[0-9]° True"
wait_until matches 14 48 19 "^[0-9]{3}\.[0-9]°Tr +[0-9]{3}\.[0-9] NM"
wait_for_at 8 29 " 013 "
wait_for_at 9 15 "NAB TOWER"
expect_steering_bar

leave_program
echo "PASS"
