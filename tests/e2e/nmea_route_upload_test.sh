# The route upload with TERNO_UPLOAD=nmea on a real terminal: the sample
# library's thirteen named waypoints as a route, to a receiver on a
# pseudo-terminal (COM1) as route 01 and to a TCP peer (COM2) as route 06.
# Each gets the route once, in as many checksummed sentences as it needs,
# and pynmea2 reads back the waypoints in the order they were marked.
source "$(dirname "$0")/lib.sh"

nmea_transfer_screen
for _ in $(seq 13); do send Space Down; done
wait_for_at 13 18 "014   0000.000N   00000.000W"

# upload_route ROUTE KEYS...: F7, the KEYS that choose the port, the route
# number ROUTE (01, or 06 after a PageDown), Enter.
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
for pair in "01 $RECEIVED" "06 $E2E_DIR/tcp.received"; do
    route=${pair%% *} got=${pair#* }
    # Until the last sentence has come whole, pynmea2 refuses the rest.
    wait_until eval '"$NMEA_PYTHON" "$NMEA_PEER" "$got" 2>/dev/null | grep -q "NAB TOWER"'
    read_back=$("$NMEA_PYTHON" "$NMEA_PEER" "$got") ||
        fail "pynmea2 refused route $route: $(cat -A "$got")"
    [[ "$read_back" == "route $route: $names" ]] || fail "pynmea2 read route $route as: $read_back"
    sentences=$(grep -c '^\$GPRTE' "$got")
    ((sentences > 1)) || fail "route $route went in $sentences sentence"
    echo "route $route: once, in $sentences sentences"
done
echo "PASS"
