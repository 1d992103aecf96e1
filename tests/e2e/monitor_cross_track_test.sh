# The steering bar on a real terminal: a pseudo-terminal as COM1 sends RMB
# sentences with an error of 0.25 miles; in GPS mode the bar grows right of
# the track at column 42 while the receiver says steer left, and moves to
# the left of it when the receiver says steer right.
source "$(dirname "$0")/lib.sh"

# An RMB with the direction to steer, L or R.
SENTENCES="$E2E_DIR/sentences"
steer() {
    printf '$GPRMB,A,0.25,%s,003,004,4917.24,N,12309.57,W,001.3,052.5,000.5,V*20\r\n' "$1" \
        >"$SENTENCES.new"
    mv "$SENTENCES.new" "$SENTENCES"
}
steer L
start_receiver "$SENTENCES" 0.25

start_terno_with "TERNO_COM1=$RECEIVER"
open_monitor
send F10
wait_for_at 2 4 "PDOP"

# Steer left: the half scale, and the bar from column 43 to 52 (0.25 miles).
wait_for_at 21 21 "½┌─┬─┬"
expect_text 21 42 "┼"
expect_text 21 62 "┐½"
wait_for_at 20 42 " ▌▌▌▌▌▌▌▌▌▌ "
expect_text 20 21 "                     "
expect_colour 20 43 10 "$GREY_ON_BLUE"

# Steer right: the bar from column 41 down to 32, nothing right of the track.
steer R
wait_for_at 20 31 " ▐▐▐▐▐▐▐▐▐▐ "
expect_text 20 43 "                     "
expect_colour 20 32 10 "$GREY_ON_BLUE"

# And back.
steer L
wait_for_at 20 42 " ▌▌▌▌▌▌▌▌▌▌ "
expect_text 20 21 "                     "

send Escape
wait_for_at 9 35 " Monitor GPS "
echo "PASS"
