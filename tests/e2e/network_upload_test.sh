# Uploads to receivers on the network, on a real terminal: over TCP the
# peer gets the sentences byte for byte; a listen-only UDP port and gpsd
# refuse them on the upload failure screen with their reasons.
source "$(dirname "$0")/lib.sh"

SENTENCES="$E2E_DIR/sentences"
: >"$SENTENCES"
start_peer tcp "$SENTENCES"

one_waypoint_library "$WORK/GPSWPT.DAT"

# upload VALUE: the first waypoint marked and sent to COM1 leading to VALUE.
upload() {
    start_terno_with "TERNO_COM1=$1"
    wait_for_at 9 35 " Monitor GPS "
    send Up Enter
    wait_for_at 13 18 "001   3415.250S   15112.500E   TEST"
    send Space F2
    wait_for_at 8 18 "Choose the com port that is connected to the GPS"
    send Enter
}

upload "tcp://127.0.0.1:$PEER_PORT"
wait_for_at 20 25 "Up Load Completed"
expected=$'$GPWPL,3415.250,S,15112.500,E,001\r'
wait_until received_is "$SENTENCES.received" "$expected"

listen_only=$(python3 -c 'import socket; s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
# refused VALUE REASON: the upload failure screen gives the reason.
refused() {
    upload "$1"
    wait_for_at 11 21 "The Up Load to COM1 did not complete."
    wait_for_at 15 21 "$2"
    send Escape
    wait_for_at 13 18 "001   3415.250S   15112.500E   TEST"
}
refused "udp://127.0.0.1:$listen_only" "this port only receives."
refused "gpsd://127.0.0.1:$PEER_PORT" "gpsd takes no uploads."
echo "PASS"
