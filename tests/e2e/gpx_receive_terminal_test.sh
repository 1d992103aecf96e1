# terno-gpx receive in a terminal: what has come shows on one line, written
# over as it grows, and Ctrl+C at the keyboard ends the receive with the
# GPX written and status 0.
source "$(dirname "$0")/lib.sh"
GPX="$BUILD/terno-gpx"

cp "$(dirname "$0")/fixtures/plotter_transfer.nmea" "$E2E_DIR/plotter.nmea"
start_peer tcp "$E2E_DIR/plotter.nmea"
# The shell outlives the Ctrl+C, to show the status.
start_pane "sh -c 'trap : INT; \"$GPX\" receive tcp://127.0.0.1:$PEER_PORT -o received.gpx; echo \"exit status \$?\"; exec sleep 600'"
wait_for_at 1 1 "terno-gpx: receiving on COM1 (tcp://127.0.0.1:$PEER_PORT); Ctrl+C ends"
wait_for_at 2 1 "terno-gpx: 5 waypoints, 2 routes, 0 refused"
[[ -z "$(text_at 3 1 80 | tr -d ' ')" ]] || fail "the count took more than one line"
send C-c
wait_for_at 3 1 "terno-gpx: received 5 waypoints, 2 routes, 0 refused"
wait_for_at 4 1 "exit status 0"
[[ $(grep -c '<rte>' "$WORK/received.gpx") == 2 ]] || fail "the routes were not written"
echo "PASS"
