# terno-gpx receive takes what gpsbabel's NMEA writer sends down a serial
# line: waypoints as checksummed WPL sentences, each ended by a line feed,
# through two pseudo-terminals joined like a null-modem cable.
source "$(dirname "$0")/lib.sh"
GPX="$BUILD/terno-gpx"
command -v gpsbabel >/dev/null || skip "gpsbabel is not installed"

python3 "$(dirname "$0")/null_modem.py" "$E2E_DIR/cable" &
PEERS="$PEERS $!"
wait_until [ -s "$E2E_DIR/cable" ]
{ read -r sender; read -r listener; } <"$E2E_DIR/cable"

cat >"$WORK/plan.gpx" <<'GPX_FILE'
<?xml version="1.0"?>
<gpx version="1.1" creator="test" xmlns="http://www.topografix.com/GPX/1/1">
<wpt lat="50.637666667" lon="-1.646116667"><name>NAB</name></wpt>
<wpt lat="-33.856666667" lon="151.215"><name>OPERA</name></wpt>
<wpt lat="0.5" lon="-179.5"><name>DATE</name></wpt>
</gpx>
GPX_FILE

"$GPX" receive "$listener" --seconds 2 >"$WORK/babel.gpx" 2>"$E2E_DIR/receive.err" &
receive_pid=$!
wait_until grep -q "receiving on COM1" "$E2E_DIR/receive.err"
gpsbabel -i gpx -f "$WORK/plan.gpx" -o nmea -F "$sender" || fail "gpsbabel could not write"
ended "$receive_pid" "$E2E_DIR/receive.err"
[[ $status -eq 0 && "$err" == *"received 3 waypoints, 0 routes, 0 refused" ]] ||
    fail "receive: status $status, \"$err\""

points=$(python3 "$(dirname "$0")/gpx_points.py" "$WORK/babel.gpx")
expected="wpt NAB 50.637666667 -1.646116667
wpt OPERA -33.856666667 151.215000000
wpt DATE 0.500000000 -179.500000000"
[[ "$points" == "$expected" ]] || fail "the waypoints: $points"
echo "PASS"
