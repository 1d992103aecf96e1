# The route upload with TERNO_UPLOAD=nmea on a real terminal: the sample
# library's thirteen named waypoints as a route, to a receiver on a
# pseudo-terminal (COM1) as route 01 and to a TCP peer (COM2) as route 06.
# Each gets the route once, in as many checksummed sentences as it needs,
# and pynmea2 reads back the waypoints in the order they were marked.
source "$(dirname "$0")/lib.sh"

# Debian's python3-nmea2 serves Debian's own interpreter.
NMEA_PYTHON=/usr/bin/python3
"$NMEA_PYTHON" -c 'import pynmea2' || fail "pynmea2 is missing: run scripts/install-deps"

sample_library "$WORK/GPSWPT.DAT"
start_receiver /dev/null 0.1
: >"$E2E_DIR/tcp"
start_peer tcp "$E2E_DIR/tcp"

start_terno_with "TERNO_UPLOAD=nmea TERNO_COM1=$RECEIVER TERNO_COM2=tcp://127.0.0.1:$PEER_PORT"
wait_for_at 9 35 " Monitor GPS "
send Up Enter
wait_for_at 13 18 "001   5038.200N   00138.900W   NEEDLES FAIRWAY"
for _ in $(seq 13); do send Space Down; done
wait_for_at 13 18 "014   0000.000N   00000.000W"

# upload_route KEYS...: F7, the port the KEYS choose, Enter on the route
# number screen after PageDown when the route is 06.
upload_route() {
    local route=$1
    shift
    send F7
    wait_for_at 8 18 "Choose the com port that is connected to the GPS"
    send "$@"
    wait_for_at 9 33 "COMPLETE ROUTE"
    [[ $route == 01 ]] || send PageDown
    wait_for_at 11 45 " $route "
    send Enter
    wait_for_at 20 25 "Up Load Completed"
}
upload_route 01 Enter
upload_route 06 Down Enter

names="NEEDLES FAIRWAY; BRIDGE BUOY; HURST NARROWS; YARMOUTH ROADS; SALT MEAD; GURNARD; COWES ROADS;"
names+=" NORRIS; PEEL BANK; SPIT SAND FORT; HORSE SAND FORT; NO MANS LAND FORT; NAB TOWER"
PEER="$(dirname "$0")/nmea_peer.py"
for pair in "01 $RECEIVED" "06 $E2E_DIR/tcp.received"; do
    route=${pair%% *} got=${pair#* }
    # Until the last sentence has come whole, pynmea2 refuses the rest.
    wait_until eval '"$NMEA_PYTHON" "$PEER" "$got" 2>/dev/null | grep -q "NAB TOWER"'
    read_back=$("$NMEA_PYTHON" "$PEER" "$got") ||
        fail "pynmea2 refused route $route: $(cat -A "$got")"
    [[ "$read_back" == "route $route: $names" ]] || fail "pynmea2 read route $route as: $read_back"
    sentences=$(grep -c '^\$GPRTE' "$got")
    ((sentences > 1)) || fail "route $route went in $sentences sentence"
    echo "route $route: once, in $sentences sentences"
done
send Escape
wait_for_at 9 35 " Monitor GPS "
send Escape
wait_for "exit status 0"
echo "PASS"
