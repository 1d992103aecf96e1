# The main menu on a real terminal: texts at their places in their colours,
# the highlight following Up and Down, the notice toggled by Alt+O, and Esc
# ending the program with its last line left on the terminal.
source "$(dirname "$0")/lib.sh"

start_terno
wait_for_at 17 16 "Use arrow keys to select menu item, then press Enter"

# Positions and colours of the menu.
while IFS='|' read -r row column colour text; do
    expect_text "$row" "$column" "$text"
    expect_colour "$row" "$column" "${#text}" "$colour"
done <<TABLE
5|18|$YELLOW_ON_BLUE|Esc to Exit
9|35|$BLACK_ON_GREY| Monitor GPS 
11|30|$YELLOW_ON_BLUE| Edit Waypoint Library 
13|26|$YELLOW_ON_BLUE| Select Waypoints for Transfer 
17|16|$YELLOW_ON_BLUE|Use arrow keys to select menu item, then press Enter
TABLE

# The frame's code page 437 glyphs.
expect_text 5 11 "▄▄▄▄▄"
expect_text 6 11 "█"
expect_text 6 72 "█"
expect_text 20 68 "▀▀▀▀▀"
expect_text 6 18 "■■■■■■■■■■■"
expect_colour 6 18 11 "$GREY_ON_BLUE"
expect_colour 1 1 80 "$YELLOW_ON_BLUE"
expect_colour 25 1 80 "$YELLOW_ON_BLUE"
expect_golden main_menu

highlighted_on() {
    [[ "$(colours_at "$1" "$2" 3)" == "$BLACK_ON_GREY" ]]
}
send Down
wait_until highlighted_on 11 30
expect_colour 9 35 13 "$YELLOW_ON_BLUE"
expect_colour 11 30 23 "$BLACK_ON_GREY"
send Up
wait_until highlighted_on 9 35
expect_colour 11 30 23 "$YELLOW_ON_BLUE"

# Alt+O shows a one-line notice from row 3, column 21, and takes it away.
blank_row_3() { [[ -z "$(text_at 3 1 80 | tr -d ' ')" ]]; }
blank_row_3 || fail "row 3 is not blank at start"
send M-o
wait_for_at 3 21 "TERNO"
notice=$(text_at 3 21 60 | sed 's/ *$//')
[[ -z "$(text_at 3 1 20 | tr -d ' ')" ]] || fail "the notice starts before column 21"
((${#notice} <= 48)) || fail "the notice is longer than 48 characters: \"$notice\""
expect_colour 3 21 "${#notice}" "$YELLOW_ON_BLUE"
send M-o
wait_until blank_row_3

exit_program
lines=$(screen | sed 's/ *$//' | grep -v '^$')
[[ "$lines" == $'Type MANUAL for program info.\nexit status 0'* ]] ||
    fail "after Esc the terminal does not show the menu's last line"
echo "PASS"
