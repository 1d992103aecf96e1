# The waypoint upload on a real terminal: three waypoints marked on the
# transfer screen, F2, COM1, and the receiver on a pseudo-terminal gets the
# three sentences, each ended by a carriage return alone.
source "$(dirname "$0")/lib.sh"

# A receiver that sends nothing and records what it gets.
start_receiver /dev/null 0.1
COM1=$RECEIVER

one_waypoint_library "$WORK/GPSWPT.DAT"

start_terno_with "TERNO_COM1=$COM1"
wait_for_at 9 35 " Monitor GPS "
send Up Enter
wait_for_at 13 18 "001   3415.250S   15112.500E   TEST"
expect_text 10 18 "498"
expect_colour 13 17 50 "$YELLOW_ON_BLUE"

# Waypoints 1, 2 and 3: each lands on the pointer row in turn.
send Space Down Space Down Space
wait_for_at 13 18 "003"
expect_colour 11 17 5 "$BLACK_ON_GREY"
expect_colour 12 17 5 "$BLACK_ON_GREY"
expect_colour 13 17 5 "$BLACK_ON_GREY"
expect_colour 13 22 45 "$YELLOW_ON_BLUE"

send F2
wait_for_at 8 18 "Choose the com port that is connected to the GPS"
expect_text 5 18 "Esc to Previous Screen"
send Enter
wait_for_at 20 25 "Up Load Completed"
expect_text 10 18 "004"
expect_text 13 18 "007"

expected=$'$GPWPL,3415.250,S,15112.500,E,001\r$GPWPL,0000.000,N,00000.000,W,002\r$GPWPL,0000.000,N,00000.000,W,003\r'
wait_until received_is "$RECEIVED" "$expected"

# The marks stay: the list paged back shows them.
send Home
wait_for_at 10 18 "498"
expect_colour 13 17 5 "$BLACK_ON_GREY"
send Escape
wait_for_at 9 35 " Monitor GPS "
[[ ! -e "$WORK/GPTST.DAT" ]] || fail "the scratch file was left behind"
exit_program
echo "PASS"
