# terno-demo (make demo) without a terminal: it refuses at once, with
# status 1 and the reason, before it starts anything, and reports no demo.
# A bad command line is refused with status 2. On a terminal that hangs up,
# the simulators stop and the scratch directory goes. (The demo left with
# its key is the README's example, tried by doc_examples_test.)
source "$(dirname "$0")/lib.sh"

DEMO="$BUILD/terno-demo"

status=0
TMPDIR="$WORK" "$DEMO" </dev/null >"$E2E_DIR/out" 2>"$E2E_DIR/err" || status=$?
[[ $status -eq 1 ]] || fail "without a terminal: status $status, expected 1"
grep -q "needs a terminal" "$E2E_DIR/err" || fail "without a terminal it does not say why: $(cat "$E2E_DIR/err")"
! grep -q "files in" "$E2E_DIR/out" "$E2E_DIR/err" || fail "without a terminal it reports a demo"
[[ -z $(ls -A "$WORK") ]] || fail "without a terminal it left $(ls -A "$WORK")"

for arguments in "--speed" "--fast" "--dir"; do
    status=0
    # shellcheck disable=SC2086
    "$DEMO" $arguments </dev/null >/dev/null 2>"$E2E_DIR/err" || status=$?
    [[ $status -eq 2 ]] || fail "terno-demo $arguments: status $status, expected 2"
    grep -q "terno-demo --help" "$E2E_DIR/err" || fail "terno-demo $arguments said: $(cat "$E2E_DIR/err")"
done
"$DEMO" --help | grep -q -- "--dir DIRECTORY" || fail "terno-demo --help does not name --dir"

# On a terminal: terno on the scratch directory's links, until the terminal
# goes (tmux's server killed: SIGHUP to the pane).
start_pane "TMPDIR='$WORK' '$DEMO'"
wait_for_at 9 35 " Monitor GPS "
scratch=$(find "$WORK" -mindepth 1 -maxdepth 1 -name 'terno-demo.*')
[[ -L $scratch/com1 && -L $scratch/com2 && -f $scratch/GPSWPT.DAT ]] ||
    fail "the scratch directory holds: $(ls -A "$scratch")"
pgrep -f -- "^$SIM .*--link $scratch/com" >/dev/null || fail "no simulator on the scratch directory's links"
tm kill-server
wait_until [ ! -e "$scratch" ]
wait_until eval '! pgrep -f -- "--link $scratch/com" >/dev/null'
echo "PASS"
