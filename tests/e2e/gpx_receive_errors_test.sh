# terno-gpx receive's refusals, each in one line on stderr: bad usage
# (status 2), a port or a FILE that cannot be opened (status 1, the value
# and the system's reason), nothing received (status 1, the file left as it was),
# and a peer that closes, which ends the receive with what came written.
source "$(dirname "$0")/lib.sh"
GPX="$BUILD/terno-gpx"

# run ARGUMENT...: terno-gpx in $WORK; sets status, out and err.
run() {
    status=0
    out=$(cd "$WORK" && "$GPX" "$@" 2>"$E2E_DIR/err") || status=$?
    err=$(cat "$E2E_DIR/err")
}

while IFS='|' read -r arguments message; do
    # shellcheck disable=SC2086
    run receive $arguments
    [[ $status -eq 2 && -z "$out" && "$err" == "terno-gpx: $message. Try 'terno-gpx --help'." ]] ||
        fail "receive $arguments: status $status, \"$err\""
done <<'CASES'
--baud 9600|unknown option --baud
-o|-o needs a FILE
--seconds|--seconds needs a number
--seconds 0|--seconds needs a whole number of seconds from 1, not "0"
--seconds 2s|--seconds needs a whole number of seconds from 1, not "2s"
/dev/ttyS0 /dev/ttyS1|unexpected argument "/dev/ttyS1"
CASES

run receive "$WORK/no-such-port" --seconds 1
[[ $status -eq 1 && "$err" == "terno-gpx: cannot open COM1 ($WORK/no-such-port): No such file or directory" ]] ||
    fail "a missing device: status $status, \"$err\""
run receive /dev/ttyS0@1234
[[ $status -eq 1 && "$err" == "terno-gpx: cannot open COM1 (/dev/ttyS0@1234): unsupported speed 1234" ]] ||
    fail "a speed the line cannot run at: status $status, \"$err\""
status=0
err=$(TERNO_COM1=tcp://127.0.0.1 "$GPX" receive 2>&1) || status=$?
[[ $status -eq 1 && "$err" == "terno-gpx: cannot open COM1 (tcp://127.0.0.1): "* ]] ||
    fail "TERNO_COM1 without a port: status $status, \"$err\""

# A FILE that cannot be written is refused before the port is opened.
run receive "$WORK/no-such-port" -o "$WORK/no-dir/x.gpx"
[[ $status -eq 1 && "$err" == "terno-gpx: cannot open $WORK/no-dir/x.gpx: No such file or directory" ]] ||
    fail "an output in no directory: status $status, \"$err\""

# Nothing comes: the file named is left as it was, with nothing beside it.
start_receiver /dev/null 0.1
echo "kept" >"$WORK/kept.gpx"
run receive "$RECEIVER" --seconds 1 -o "$WORK/kept.gpx"
[[ $status -eq 1 && "$err" == *"terno-gpx: nothing received; $WORK/kept.gpx is unchanged" ]] ||
    fail "nothing received: status $status, \"$err\""
[[ $(cat "$WORK/kept.gpx") == kept ]] || fail "the file was changed"
[[ $(ls -A "$WORK") == kept.gpx ]] || fail "left in $WORK: $(ls -A "$WORK")"

# A peer that sends half its transfer and closes: what came is written.
cp "$(dirname "$0")/fixtures/plotter_transfer.nmea" "$E2E_DIR/plotter.nmea"
touch "$E2E_DIR/plotter.nmea.drop"
start_peer tcp "$E2E_DIR/plotter.nmea"
run receive "tcp://127.0.0.1:$PEER_PORT" -o "$WORK/half.gpx"
[[ $status -eq 0 && "$err" == *"terno-gpx: COM1 (tcp://127.0.0.1:$PEER_PORT) closed: device disconnected"* &&
    "$err" == *"received 3 waypoints, 0 routes, 0 refused" ]] ||
    fail "a peer that closes: status $status, \"$err\""
[[ $(grep -c '<wpt' "$WORK/half.gpx") == 3 ]] || fail "the waypoints that came were not written"
echo "PASS"
