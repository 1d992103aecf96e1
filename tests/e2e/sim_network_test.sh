# terno-sim on the network: a TCP server on a port the system picks, which
# it announces after the pty's path, feeding two clients at once, taking an
# upload from one and outliving it; and datagrams to a UDP listener.
# Loopback only.
source "$(dirname "$0")/lib.sh"

HERE=$(cd "$(dirname "$0")" && pwd)
PEER="$HERE/sim_network_peer.py"
cd "$WORK"
"$SIM" library GPSWPT.DAT

"$SIM" voyage --library GPSWPT.DAT --tcp 127.0.0.1:0 --received "$E2E_DIR/received" \
    >"$E2E_DIR/sim.out" &
RECEIVER_PID=$!
wait_until grep -q '^tcp ' "$E2E_DIR/sim.out"
[[ $(sed -n 1p "$E2E_DIR/sim.out") == /dev/* ]] || fail "the pty's path is not first: $(cat "$E2E_DIR/sim.out")"
endpoint=$(sed -n 's/^tcp //p' "$E2E_DIR/sim.out")
[[ $endpoint == 127.0.0.1:* ]] || fail "tcp endpoint: $endpoint"
upload='$GPWPL,5045.000,N,00130.000,W,NEWPT'
python3 "$PEER" tcp 127.0.0.1 "${endpoint#127.0.0.1:}" "$upload" >"$E2E_DIR/peer.out" ||
    fail "tcp clients: $(cat "$E2E_DIR/peer.out")"
wait_until grep -qF "$upload" "$E2E_DIR/received"
kill -0 "$RECEIVER_PID" || fail "the sim ended when a client went away"
wait_until grep -q '^uploaded waypoints: NEWPT' "$E2E_DIR/sim.out"
stop_receiver

# A bare port is served on loopback only.
"$SIM" voyage --library GPSWPT.DAT --tcp 0 >"$E2E_DIR/sim2.out" &
RECEIVER_PID=$!
wait_until grep -q '^tcp ' "$E2E_DIR/sim2.out"
grep -q '^tcp 127\.0\.0\.1:[1-9]' "$E2E_DIR/sim2.out" || fail "bare port: $(cat "$E2E_DIR/sim2.out")"
stop_receiver

python3 "$PEER" udp "$E2E_DIR/udp-port" >"$E2E_DIR/udp.out" &
listener=$!
wait_until [ -s "$E2E_DIR/udp-port" ]
"$SIM" replay "$HERE/../../data/nmea/GPSmap-76S.log" --loop --speed 10 \
    --udp "127.0.0.1:$(cat "$E2E_DIR/udp-port")" >"$E2E_DIR/sim3.out" &
RECEIVER_PID=$!
wait "$listener" || fail "udp listener: $(cat "$E2E_DIR/udp.out")"
grep -q "^udp 127.0.0.1:$(cat "$E2E_DIR/udp-port")$" "$E2E_DIR/sim3.out" || fail "udp: $(cat "$E2E_DIR/sim3.out")"
echo "PASS"
