# An arrow key split by a slow link: its Esc arrives 60 ms before the rest
# ("[B"), and it is still Down on the main menu, not Esc ending the program.
# An Esc on its own is Esc.
source "$(dirname "$0")/lib.sh"

highlighted_on() { [[ "$(colours_at "$1" "$2" 3)" == "$BLACK_ON_GREY" ]]; }

start_terno
wait_for_at 17 16 "Use arrow keys to select menu item, then press Enter"
wait_until highlighted_on 9 35
# One command queue in the server, so that only the 60 ms lie between the two.
tm send-keys -t e2e -H 1b \; run-shell "sleep 0.06" \; send-keys -t e2e -l "[B"
wait_until highlighted_on 11 30
expect_colour 9 35 13 "$YELLOW_ON_BLUE"
expect_text 9 35 " Monitor GPS "
[[ "$(screen)" != *"exit status"* ]] || fail "the split Down was taken for Esc"

exit_program
echo "PASS"
