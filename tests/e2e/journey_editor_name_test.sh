# A waypoint renamed in the library editor and the monitor then steering for
# it under its new name: terno-sim sends only the destination's number, and
# terno looks the name up in GPSWPT.DAT.
source "$(dirname "$0")/lib.sh"

sample_library "$WORK/GPSWPT.DAT"

# The default voyage: from the Needles fairway to the Bridge buoy, 002.
(cd "$WORK" && exec "$SIM" voyage --link "$E2E_DIR/com1" >"$E2E_DIR/sim.out") &
SIM_PID=$!
trap 'kill "$SIM_PID" 2>/dev/null; e2e_cleanup' EXIT
wait_until [ -L "$E2E_DIR/com1" ]
wait_until grep -q '^sailing: 001 NEEDLES FAIRWAY; 002 BRIDGE BUOY;' "$E2E_DIR/sim.out"

start_terno_with "TERNO_COM1=$E2E_DIR/com1"

open_monitor
wait_for_at 8 29 " 002 "
wait_for_at 9 15 "BRIDGE BUOY       "
send Escape

# The editor: waypoint 2, its position typed as it stands, then the new name
# over the old one.
wait_for_at 9 35 " Monitor GPS "
send Down Enter
wait_for_at 12 18 "001   5038.200N   00138.900W   NEEDLES FAIRWAY"
send Down
wait_for_at 12 18 "002   5039.600N   00136.900W   BRIDGE BUOY"
expect_text 13 24 "╨"
send -l "5039600N00136900WBRIDGE WRECK"
wait_for_at 12 18 "002   5039.600N   00136.900W   BRIDGE WRECK      "
send Escape
wait_for_at 9 35 " Monitor GPS "

sample_library "$E2E_DIR/sample.dat"
expected=$(sed 's/^002,5039.600N,00136.900W,BRIDGE BUOY /002,5039.600N,00136.900W,BRIDGE WRECK/' \
    "$E2E_DIR/sample.dat" | od -An -c)
[[ "$(od -An -c "$WORK/GPSWPT.DAT")" == "$expected" ]] || fail "GPSWPT.DAT is not as edited"
[[ "$(grep -c 'BRIDGE WRECK' "$WORK/GPSWPT.DAT")" == 1 ]] || fail "the edit is not in GPSWPT.DAT"

# terno-sim still sails for 002; the monitor names it anew, in both modes.
open_monitor
wait_for_at 8 29 " 002 "
wait_for_at 9 15 "BRIDGE WRECK       "
send F10
wait_for_at 9 15 "BRIDGE WRECK       "
wait_for_at 8 29 " 002 "
leave_program
echo "PASS"
