# A serial port another program holds: the serial-open screen names that
# program and its process number. Run as root, the holder and terno both run
# as nobody, so that the holder's TIOCEXCL is what refuses the open, as it
# would a user's; otherwise as the user, whom it refuses alike.
source "$(dirname "$0")/lib.sh"

SHARED="$E2E_DIR/shared"
mkdir -p "$SHARED"
as_user=""
python=python3
if [[ $(id -u) -eq 0 ]] && id nobody >/dev/null 2>&1; then
    chmod 0777 "$SHARED"
    chmod 0755 "$E2E_DIR" "$WORK"
    as_user="setpriv --reuid=nobody --regid=$(id -g nobody) --clear-groups"
    # The system's own: a user's installation may not be open to nobody.
    python=/usr/bin/python3
fi

$as_user "$python" "$(dirname "$0")/port_holder.py" "$SHARED/port" navholder &
PEERS="$!"
wait_until [ -s "$SHARED/port" ]
PORT=$(cat "$SHARED/port")

start_terno_as "$as_user" "$PORT"
choose_com1
wait_for_at 11 21 "The attempt to open COM1 failed."
expect_text 15 21 "$PORT: port in use by navholder (pid $PEERS)."
leave_com1_failure
echo "PASS"
