# A terminal too small for the screen gets a request to enlarge it, keys
# still work meanwhile, and growing it back brings the screen back; 24 rows
# lose only the always blank row 25.
source "$(dirname "$0")/lib.sh"

hint="Use arrow keys to select menu item, then press Enter"
start_terno
wait_for_at 17 16 "$hint"
full=$(screen)

resize 60 20
wait_for "Please enlarge it."
[[ "$(screen)" == *"this one is"*"60x20"* ]] || fail "the request does not name the size"
[[ "$(screen)" != *"Monitor GPS"* ]] || fail "the menu is still drawn on a 60x20 terminal"
# Keys reach the program while the request is up.
send Down

resize 80 25
wait_for_at 17 16 "$hint"
[[ "$(colours_at 11 30 23)" == "$BLACK_ON_GREY" ]] || fail "Down was lost while too small"
send Up
wait_until eval '[[ "$(colours_at 9 35 13)" == "$BLACK_ON_GREY" ]]'
[[ "$(screen)" == "$full" ]] || fail "the screen after enlarging differs from the first one"

resize 80 24
wait_until eval '[[ "$(screen | wc -l)" == 24 ]]'
wait_for_at 17 16 "$hint"
[[ "$(screen)" == "$(head -n 24 <<<"$full")" ]] || fail "80x24 does not show rows 1 to 24"

# Esc still ends the program on a terminal that is too small.
resize 50 10
wait_for "Please enlarge it."
exit_program
wait_for "Type MANUAL for program info."
echo "PASS"
