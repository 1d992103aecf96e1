# terno's library editor and its waypoint selection screen, whole, in their
# colours, on terno-sim's sample library as the editor and the selection
# screen first show it.
source "$(dirname "$0")/lib.sh"

sample_library "$WORK/GPSWPT.DAT"
start_terno
wait_for_at 9 35 " Monitor GPS "
send Down Enter
wait_for_at 10 18 "WP#"
expect_golden library_editor

send Escape
wait_for_at 9 35 " Monitor GPS "
send Up Enter
wait_for_at 13 18 "001"
expect_golden waypoint_selection

leave_program
echo "PASS"
