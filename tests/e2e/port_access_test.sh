# A serial port the user may not open: the serial-open screen names the
# device, the system's reason, and what to ask for. Run as root, terno runs
# as nobody on a port of the dialout group, as a new user's first try would
# be; otherwise on a port that nobody may open.
source "$(dirname "$0")/lib.sh"

PORT="$E2E_DIR/ttyRefused"
: >"$PORT"
if [[ $(id -u) -eq 0 ]] && getent group dialout >/dev/null && id nobody >/dev/null 2>&1; then
    chgrp dialout "$PORT"
    chmod 0660 "$PORT"
    chmod 0755 "$E2E_DIR" "$WORK"
    as_user="setpriv --reuid=nobody --regid=$(id -g nobody) --clear-groups"
    advice="Join the dialout group, then log in again."
else
    chmod 0000 "$PORT"
    as_user=""
    advice="Ask for read and write access to this port."
fi

start_pane "sh -c '$as_user env TERNO_COM1=$PORT \"$TERNO\"; echo \"exit status \$?\"; exec sleep 600'"
wait_for_at 9 35 " Monitor GPS "
send Enter
wait_for_at 11 38 " COM1 "
send Enter
wait_for_at 11 21 "The attempt to open COM1 failed."
expect_text 12 21 "Make sure the correct COM port was"
[[ "$(text_at 15 21 50)" == *"/ttyRefused: Permission denied." ]] ||
    fail "row 15 names neither the device nor the reason: $(text_at 15 21 50)"
expect_text 16 21 "$advice"
send Escape
wait_for_at 8 18 "Choose the com port that is connected to the GPS"
leave_program
echo "PASS"
