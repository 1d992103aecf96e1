# terno-gpx receive from a plotter on the network: a TCP peer on loopback
# sends a plotter's transfer (checksummed WPL and RTE sentences, CR LF, a
# route in two parts, amid RMC and GGA) over and over, split mid-sentence.
# Ctrl+C ends the receive: the GPX holds every waypoint and route once.
source "$(dirname "$0")/lib.sh"
GPX="$BUILD/terno-gpx"

cp "$(dirname "$0")/fixtures/plotter_transfer.nmea" "$E2E_DIR/plotter.nmea"
start_peer tcp "$E2E_DIR/plotter.nmea"
# What the port read is recorded, to know when the peer has sent it all twice.
TERNO_RECORD="$E2E_DIR/record.nmea" "$GPX" receive "tcp://127.0.0.1:$PEER_PORT" \
    -o "$WORK/plotter.gpx" 2>"$E2E_DIR/receive.err" &
receive_pid=$!
PEERS="$PEERS $receive_pid"
wait_until grep -q "5 waypoints, 2 routes, 0 refused" "$E2E_DIR/receive.err"
rounds() { grep -c 'RTE,1,1,c,BACK' "$E2E_DIR/record.nmea"; }
wait_until eval '[[ $(rounds) -ge 3 ]]'
kill -INT "$receive_pid"
ended "$receive_pid" "$E2E_DIR/receive.err"
[[ $status -eq 0 && "$err" == *"received 5 waypoints, 2 routes, 0 refused" ]] ||
    fail "receive: status $status, \"$err\""

contents=$(python3 "$(dirname "$0")/gpx_points.py" "$WORK/plotter.gpx")
expected="wpt NEEDLES FAIRWAY 50.636666667 -1.648333333
wpt HURST NARROWS 50.710000000 -1.556666667
wpt SALT MEAD 50.763333333 -1.304166667
wpt COWES ROADS 50.767500000 -1.297833333
wpt NAB TOWER & <BELL> 50.667166667 -0.937500000
rte SOLENT NEEDLES FAIRWAY/HURST NARROWS/SALT MEAD/COWES ROADS/NAB TOWER & <BELL>
rte BACK SALT MEAD/NEEDLES FAIRWAY"
[[ "$contents" == "$expected" ]] || fail "the GPX holds: $contents"
echo "PASS"
