# The port screens and the error screens on a real terminal: a missing
# library, a serial port that does not open, and the way back from each.
source "$(dirname "$0")/lib.sh"

start_terno_with "TERNO_COM1=$WORK/no-such-port"
wait_for_at 9 35 " Monitor GPS "

# No GPSWPT.DAT in the directory: the missing-library screen, Esc to the menu.
send Down Enter
wait_for_at 11 19 "-  Could not open waypoint file GPSWPT.DAT  -"
expect_text 12 18 "All program files must be in the same directory."
# Where it looked, and why it found nothing.
[[ "$(text_at 14 18 53)" == *"/GPSWPT.DAT: No such file or directory." ]] ||
    fail "row 14 names no library file: $(text_at 14 18 53)"
expect_text 5 18 "Esc to Main Menu"
expect_colour 6 18 16 "$GREY_ON_BLUE"
expect_colour 11 19 45 "$YELLOW_ON_BLUE"
[[ ! -e "$WORK/GPTST.DAT" ]] || fail "the scratch file was made without a library"
send x Enter
sleep 0.3
expect_text 11 19 "-  Could not open waypoint file GPSWPT.DAT  -"
send Escape
wait_for_at 9 35 " Monitor GPS "
expect_colour 9 35 13 "$BLACK_ON_GREY"

# The monitor's port screen: the highlight moves between COM1 and COM2.
send Enter
wait_for_at 8 18 "Choose the com port that is connected to the GPS"
expect_text 5 18 "Esc to Main Menu"
expect_colour 11 38 6 "$BLACK_ON_GREY"
expect_colour 14 38 6 "$YELLOW_ON_BLUE"
send Down
wait_until eval '[[ "$(colours_at 14 38 6)" == "$BLACK_ON_GREY" ]]'
send Up
wait_until eval '[[ "$(colours_at 11 38 6)" == "$BLACK_ON_GREY" ]]'

# COM1 leads nowhere: the serial-open screen names it and the device it
# leads to; Esc comes back to the port screen with COM1 highlighted.
send Enter
wait_for_at 11 21 "The attempt to open COM1 failed."
expect_text 12 21 "Make sure the correct COM port was"
expect_text 13 21 "selected and the serial cable is connected."
[[ "$(text_at 15 21 50)" == *"/no-such-port: No such file or directory." ]] ||
    fail "row 15 names no device: $(text_at 15 21 50)"
expect_text 5 18 "Esc to Previous Screen"
expect_text 6 18 "■■■■■■■■■■■■■■■■■■■■■■"
send Escape
wait_for_at 8 18 "Choose the com port that is connected to the GPS"
expect_colour 11 38 6 "$BLACK_ON_GREY"

leave_program
# The missing library met on the way, told once the terminal is back, after
# the last screen's text; the pane's width may have wrapped it.
told="terno: no GPSWPT.DAT here: \`terno-create\` makes one as GPSBAK.DAT; rename it GPSWPT.DAT"
after=$(tm capture-pane -p -J -t e2e | sed -n '/Type MANUAL for program info./,$p')
[[ "$after" == *"$told"$'\n'"exit status 0"* ]] || fail "no line on how to make a library: $after"
echo "PASS"
