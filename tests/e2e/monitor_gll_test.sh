# The monitor on a real terminal: a pseudo-terminal as COM1 sends a GLL
# sentence twice a second; the monitor entered from the main menu shows it
# at rows 8 and 9, F10 switches to GPS mode, Esc leads back to the menu.
source "$(dirname "$0")/lib.sh"

RECEIVER_PATH="$E2E_DIR/receiver-path"
python3 - "$RECEIVER_PATH" <<'PY' &
import os, sys, time, tty
master, slave = os.openpty()
tty.setraw(slave)  # kept open, so that what is sent waits while the port is closed
with open(sys.argv[1] + ".tmp", "w") as f:
    f.write(os.ttyname(slave))
os.rename(sys.argv[1] + ".tmp", sys.argv[1])
deadline = time.time() + 60
while time.time() < deadline:
    os.write(master, b"$GPGLL,4916.45,N,12311.12,W*71\r\n")
    time.sleep(0.5)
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

# Navigation mode: the sentence groups, then the position.
wait_for_at 5 18 "Esc to Main Menu"
expect_colour 6 3 5 "$BLACK_ON_GREY"
expect_colour 14 3 5 "$YELLOW_ON_BLUE"
wait_for_at 8 53 "  49°16.45'N"
wait_for_at 9 53 " 123°11.12'W"
expect_colour 8 53 12 "$BLACK_ON_GREY"

# F10: GPS mode, and the position arrives there too.
send F10
wait_for_at 2 4 "PDOP"
wait_until [ "$(colours_at 14 3 5)" == "$BLACK_ON_GREY" ]
expect_colour 6 3 5 "$YELLOW_ON_BLUE"
wait_for_at 8 53 "  49°16.45'N"

send Escape
wait_for_at 9 35 " Monitor GPS "
expect_text 17 16 "Use arrow keys to select menu item, then press Enter"
echo "PASS"
