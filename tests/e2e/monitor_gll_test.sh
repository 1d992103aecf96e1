# The monitor on a real terminal: a pseudo-terminal as COM1 sends a GLL
# sentence twice a second; the monitor entered from the main menu shows it
# at rows 8 and 9, F10 switches to GPS mode, Esc leads back to the menu.
source "$(dirname "$0")/lib.sh"

SENTENCES="$E2E_DIR/sentences"
printf '$GPGLL,4916.45,N,12311.12,W*71\r\n' >"$SENTENCES"
start_receiver "$SENTENCES" 0.5

start_terno_with "TERNO_COM1=$RECEIVER"
wait_for_at 9 35 " Monitor GPS "
send Enter
wait_for_at 11 38 " COM1 "
send Enter

# Navigation mode: the sentence groups, then the position.
wait_for_at 5 18 "Esc to Main Menu"
expect_colour 6 3 5 "$BLACK_ON_GREY"
expect_colour 14 3 5 "$YELLOW_ON_BLUE"
wait_for_at 8 53 "  49°16.45'N"
wait_for_at 9 53 " 123°11.12'W"
expect_colour 8 53 12 "$BLACK_ON_GREY"

# F10: GPS mode, and the position arrives there too.
send F10
wait_for_at 2 4 "PDOP"
wait_until eval '[[ "$(colours_at 14 3 5)" == "$BLACK_ON_GREY" ]]'
expect_colour 6 3 5 "$YELLOW_ON_BLUE"
wait_for_at 8 53 "  49°16.45'N"

send Escape
wait_for_at 9 35 " Monitor GPS "
expect_text 17 16 "Use arrow keys to select menu item, then press Enter"
echo "PASS"
