# A terminal that goes away without a hang-up signal: terno in a session of
# its own (setsid), so that no SIGHUP reaches it when the tmux server dies,
# still ends as on a hang-up instead of reading end of input for ever.
source "$(dirname "$0")/lib.sh"

sample_library "$WORK/GPSWPT.DAT"
start_pane "setsid -w sh -c 'echo \$\$ >$E2E_DIR/sh.pid; \"$TERNO\"; echo \$? >$E2E_DIR/status'"
wait_for_at 9 35 " Monitor GPS "
TERNO_PID=$(ps -o pid= --ppid "$(cat "$E2E_DIR/sh.pid")" | tr -d ' ')
[[ -n "$TERNO_PID" ]] || fail "terno is not running"
trap 'kill -KILL "$TERNO_PID" 2>/dev/null || true; e2e_cleanup' EXIT

tm kill-server
for ((i = 0; i < 100; i++)); do
    kill -0 "$TERNO_PID" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$TERNO_PID" 2>/dev/null && {
    echo "FAIL: terno is still running after its terminal went away" >&2
    exit 1
}
wait_until [ -s "$E2E_DIR/status" ]
[[ "$(cat "$E2E_DIR/status")" == 129 ]] || {
    echo "FAIL: terno ended with status $(cat "$E2E_DIR/status"), not 129 (SIGHUP)" >&2
    exit 1
}
echo "PASS"
