# The monitor's two screens, whole, in their colours: make demo's vessel a
# minute out of the Needles towards Bridge Buoy, as terno-sim's voyage on the
# sample library sails it. The three seconds of its sentences in
# fixtures/needles_to_bridge_buoy.nmea are sent once in each mode, so that
# every pass, and so the activity bar and the cross-track bar, comes out the
# same on every run; the screens are taken well before the notice of a
# silent receiver (after 5 s) would come. The README shows these screens.
source "$(dirname "$0")/lib.sh"

VOYAGE="$(dirname "$0")/fixtures/needles_to_bridge_buoy.nmea"
sample_library "$WORK/GPSWPT.DAT"
start_receiver "$E2E_DIR/sentences" 0
start_terno_with "TERNO_COM1=$RECEIVER"
open_monitor

send_once "$VOYAGE"
expect_golden monitor_navigation

send F10
wait_for_at 2 4 "PDOP"
send_once "$VOYAGE"
expect_golden monitor_gps

leave_program
echo "PASS"
