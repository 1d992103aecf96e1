# The steering bar on a real terminal: a pseudo-terminal as COM1 sends RMB
# sentences with an error of 0.25 miles; in GPS mode the bar grows right of
# the track at column 42 while the receiver says steer left, and moves to
# the left of it when the receiver says steer right.
source "$(dirname "$0")/lib.sh"

RECEIVER_PATH="$E2E_DIR/receiver-path"
# The direction to steer; the receiver reads it before every sentence.
STEER="$E2E_DIR/steer"
echo L >"$STEER"
python3 - "$RECEIVER_PATH" "$STEER" <<'PY' &
import os, sys, time, tty
master, slave = os.openpty()
tty.setraw(slave)  # kept open, so that what is sent waits while the port is closed
with open(sys.argv[1] + ".tmp", "w") as f:
    f.write(os.ttyname(slave))
os.rename(sys.argv[1] + ".tmp", sys.argv[1])
deadline = time.time() + 60
while time.time() < deadline:
    with open(sys.argv[2]) as f:
        steer = f.read().strip()
    sentence = "$GPRMB,A,0.25,%s,003,004,4917.24,N,12309.57,W,001.3,052.5,000.5,V*20\r\n" % steer
    os.write(master, sentence.encode())
    time.sleep(0.25)
PY
RECEIVER_PID=$!
trap 'kill "$RECEIVER_PID" 2>/dev/null || true; e2e_cleanup' EXIT

for ((i = 0; i < 50; i++)); do
    [[ -s "$RECEIVER_PATH" ]] && break
    sleep 0.1
done
[[ -s "$RECEIVER_PATH" ]] || fail "the receiver's pseudo-terminal did not appear"
COM1=$(cat "$RECEIVER_PATH")

start_pane "sh -c 'TERNO_COM1=$COM1 \"$TERNO\"; echo \"exit status \$?\"; exec sleep 600'"
wait_for_at 9 35 " Monitor GPS "
send Enter
wait_for_at 11 38 " COM1 "
send Enter
wait_for_at 5 18 "Esc to Main Menu"
send F10
wait_for_at 2 4 "PDOP"

# Steer left: the half scale, and the bar from column 43 to 52 (0.25 miles).
wait_for_at 21 21 "½┌─┬─┬"
expect_text 21 42 "┼"
expect_text 21 62 "┐½"
wait_for_at 20 42 " ▌▌▌▌▌▌▌▌▌▌ "
expect_text 20 21 "                     "
expect_colour 20 43 10 "$GREY_ON_BLUE"

# Steer right: the bar from column 41 down to 32, nothing right of the track.
echo R >"$STEER"
wait_for_at 20 31 " ▐▐▐▐▐▐▐▐▐▐ "
expect_text 20 43 "                     "
expect_colour 20 32 10 "$GREY_ON_BLUE"

# And back.
echo L >"$STEER"
wait_for_at 20 42 " ▌▌▌▌▌▌▌▌▌▌ "
expect_text 20 21 "                     "

send Escape
wait_for_at 9 35 " Monitor GPS "
echo "PASS"
