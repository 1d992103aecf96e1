# terno-demo --net (make demo-net): without a terminal it refuses at once,
# like the demo. On a terminal it starts terno-sim's TCP server on a free
# loopback port and gives terno TERNO_COM1=tcp://127.0.0.1:PORT; here a
# stand-in for terno reads the voyage from there, and the simulator stops
# with it. With --dir the directory and its files are kept.
source "$(dirname "$0")/lib.sh"

PEER="$(cd "$(dirname "$0")" && pwd)/sim_network_peer.py"

status=0
"$BUILD/terno-demo" --net </dev/null >"$E2E_DIR/out" 2>"$E2E_DIR/err" || status=$?
[[ $status -eq 1 ]] || fail "without a terminal: status $status, expected 1"
grep -q "needs a terminal" "$E2E_DIR/err" || fail "without a terminal it does not say why: $(cat "$E2E_DIR/err")"
! grep -q "files in" "$E2E_DIR/out" "$E2E_DIR/err" || fail "without a terminal it reports a demo"

# The stand-in: a build directory whose terno reads sentences from the
# address it is given; the demo runs the programs beside itself.
FAKE="$E2E_DIR/build"
mkdir -p "$FAKE"
cp "$BUILD/terno-demo" "$FAKE/terno-demo"
ln -s "$SIM" "$FAKE/terno-sim"
cat >"$FAKE/terno" <<STANDIN
#!/usr/bin/env bash
echo "\$TERNO_COM1" >"$E2E_DIR/com1"
address=\${TERNO_COM1#tcp://}
python3 "$PEER" tcp "\${address%:*}" "\${address##*:}" '\$GPWPL,5045.000,N,00130.000,W,NEWPT' \
    >"$E2E_DIR/peer.out" 2>&1
# terno stays until the simulator has taken the upload, as a user would.
for ((i = 0; i < 50; i++)); do
    grep -qs NEWPT "$FAKE/demo-net/com1-received.txt" && break
    sleep 0.1
done
STANDIN
chmod +x "$FAKE/terno"
start_pane "sh -c '\"$FAKE/terno-demo\" --net --dir \"$FAKE/demo-net\" 2>\"$E2E_DIR/demo.err\"; echo \$? >\"$E2E_DIR/status\"; exec sleep 600'"
wait_until [ -s "$E2E_DIR/status" ]
[[ $(cat "$E2E_DIR/status") == 0 ]] || fail "demo-net: $(cat "$E2E_DIR/demo.err" "$E2E_DIR/peer.out")"
grep -q '^tcp://127\.0\.0\.1:[1-9][0-9]*$' "$E2E_DIR/com1" || fail "TERNO_COM1: $(cat "$E2E_DIR/com1")"
grep -q "tcp ok" "$E2E_DIR/peer.out" || fail "the stand-in read: $(cat "$E2E_DIR/peer.out")"
tm capture-pane -p -J >"$E2E_DIR/demo.out"
grep -qF "files in $FAKE/demo-net" "$E2E_DIR/demo.out" || fail "demo-net said: $(cat "$E2E_DIR/demo.out")"
grep -qF 'NEWPT' "$FAKE/demo-net/com1-received.txt" || fail "the upload was not received"
sim_pid=$(pgrep -f -- "^$FAKE/terno-sim voyage" || true)
[[ -z "$sim_pid" ]] || fail "the simulator outlived the demo"
echo "PASS"
