# COM1 leading to receivers on the network, on a real terminal: a TCP peer
# whose sentences come split across segments, a connection that drops
# mid-sentence and comes back, a receiver away for a while, values that
# lead nowhere, and Esc out of a connect that hangs.
source "$(dirname "$0")/lib.sh"

SENTENCES="$E2E_DIR/sentences"
printf '$GPGLL,4916.45,N,12311.12,W*71\r\n' >"$SENTENCES"
start_peer tcp "$SENTENCES"
start_terno_with "TERNO_COM1=tcp://127.0.0.1:$PEER_PORT"
open_monitor
wait_for_at 8 53 "  49°16.45'N"
wait_for_at 9 53 " 123°11.12'W"

# The connection drops mid-sentence; the reconnect shows the next sentence.
printf '$GPGLL,5010.20,N,00412.30,E*69\r\n' >"$SENTENCES"
touch "$SENTENCES.drop"
wait_until [ ! -e "$SENTENCES.drop" ]
wait_for_at 8 53 "  50°10.20'N"
wait_for_at 9 53 " 004°12.30'E"

# The receiver goes away for a second: the monitor keeps trying, Esc stays
# live, and the sentence after it comes back is shown.
touch "$SENTENCES.down"
wait_until [ ! -e "$SENTENCES.down" ]
printf '$GPGLL,4916.45,N,12311.12,W*71\r\n' >"$SENTENCES"
wait_for_at 8 53 "  49°16.45'N"
leave_program

# open_fails VALUE TEXT: the serial-open screen of COM1 names why.
open_fails() {
    start_terno_with "TERNO_COM1=$1"
    wait_for_at 9 35 " Monitor GPS "
    send Enter
    wait_for_at 11 38 " COM1 "
    send Enter
    wait_for_at 11 21 "The attempt to open COM1 failed."
    local reason=$2
    wait_until eval '[[ "$(text_at 15 21 50 | grep -F -c "$reason")" == 1 ]]'
    send Escape
    wait_for_at 8 18 "Choose the com port that is connected to the GPS"
}
open_fails "nmea://127.0.0.1:10110" ":10110: not a path or network address."
open_fails "tcp://127.0.0.1:0" 'port "0" is not a number from 1 to 65535.'
closed=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
open_fails "tcp://127.0.0.1:$closed" "Connection refused."
open_fails "tcp://nonexistent.invalid:10110" ".invalid:10110: "

# A connect that hangs: keys stay live and Esc gives it up.
start_peer stall
start_terno_with "TERNO_COM1=tcp://127.0.0.1:$PEER_PORT"
wait_for_at 9 35 " Monitor GPS "
send Enter
wait_for_at 11 38 " COM1 "
send Enter
sleep 0.5
send Escape
wait_for_at 11 21 "The attempt to open COM1 failed."
wait_until eval '[[ "$(text_at 15 21 50 | grep -F -c ": given up at Esc.")" == 1 ]]'
leave_com1_failure
echo "PASS"
