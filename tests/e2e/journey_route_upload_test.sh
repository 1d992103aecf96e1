# A route uploaded to terno-sim and sailed: three waypoints of the sample
# library marked on the transfer screen, F7, a port, a route number, Enter.
# On COM2 a recording receiver shows the sentences as they go out; on COM1
# terno-sim takes them as its route, and the monitor then steers for the
# route's first waypoint by its name from GPSWPT.DAT.
source "$(dirname "$0")/lib.sh"

sample_library "$WORK/GPSWPT.DAT"

# COM2: a receiver that sends nothing and records every byte it gets.
start_receiver /dev/null 0.1
COM2=$RECEIVER

# COM1: the default voyage, from the Needles towards the Bridge buoy.
(cd "$WORK" && exec "$SIM" voyage --link "$E2E_DIR/com1" --received "$E2E_DIR/sim.received" \
    >"$E2E_DIR/sim.out") &
SIM_PID=$!
trap 'kill "$SIM_PID" 2>/dev/null; e2e_cleanup' EXIT
wait_until [ -L "$E2E_DIR/com1" ]
wait_until grep -q '^sailing: 001 NEEDLES FAIRWAY; 002 BRIDGE BUOY;' "$E2E_DIR/sim.out"

start_terno_with "TERNO_COM1=$E2E_DIR/com1 TERNO_COM2=$COM2"
wait_for_at 9 35 " Monitor GPS "
send Up Enter
wait_for_at 13 18 "001   5038.200N   00138.900W   NEEDLES FAIRWAY"

# Salt Mead, Cowes Roads and Spit Sand Fort: none of them on the first leg.
send Down Down Down Down Space Down Down Space Down Down Down Space
wait_for_at 13 18 "010   5046.200N   00105.900W   SPIT SAND FORT"
expect_colour 13 17 5 "$BLACK_ON_GREY"
expect_colour 10 17 5 "$BLACK_ON_GREY"
expect_colour 11 17 5 "$YELLOW_ON_BLUE"

# upload_route PORT ROUTE KEYS...: F7, the port, the KEYS that turn the
# route number from 01 to ROUTE, Enter.
upload_route() {
    local port=$1 route=$2
    shift 2
    send F7
    wait_for_at 8 18 "Choose the com port that is connected to the GPS"
    if [[ $port == COM2 ]]; then
        send Down
        wait_until eval '[[ "$(colours_at 14 38 6)" == "$BLACK_ON_GREY" ]]'
    fi
    send Enter
    wait_for_at 9 33 "COMPLETE ROUTE"
    wait_for_at 11 45 " 01 "
    send "$@"
    wait_for_at 11 45 " $route "
    send Enter
    wait_for_at 20 25 "Up Load Completed"
}
# bytes_are FILE TEXT: FILE holds exactly TEXT.
bytes_are() { [[ "$(od -An -c "$1")" == "$(printf '%s' "$2" | od -An -c)" ]]; }

# COM2 first, route 06: the route sentence goes out once for each waypoint,
# each time ended by a carriage return alone.
upload_route COM2 06 PageDown
sentence=$'$GPRTE,1,1,C,06,005,007,010\r'
wait_until bytes_are "$RECEIVED" "$sentence$sentence$sentence"
[[ ! -s "$E2E_DIR/sim.received" ]] || fail "terno-sim heard the upload to COM2"

# Then COM1, route 07: terno-sim logs the same three sentences, one a line,
# sails the route once, and says so.
upload_route COM1 07 PageDown Down
logged=$'$GPRTE,1,1,C,07,005,007,010\n'
wait_until bytes_are "$E2E_DIR/sim.received" "$logged$logged$logged"
wait_until grep -q '^uploaded route: 005 SALT MEAD; 007 COWES ROADS; 010 SPIT SAND FORT;$' \
    "$E2E_DIR/sim.out"
[[ $(grep -c '^uploaded' "$E2E_DIR/sim.out") == 1 ]] || fail "terno-sim took the route more than once"

# The monitor in GPS mode: the destination is Salt Mead.
send Escape
open_monitor
[[ "$(text_at 2 4 4)" == PDOP ]] || send F10
wait_for_at 2 4 "PDOP"
wait_for_at 8 29 " 005 "
wait_for_at 9 15 "SALT MEAD"
leave_program
echo "PASS"
