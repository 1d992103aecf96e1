# scripts/demo (make demo) without a terminal: it refuses at once, with
# status 1 and the reason, before it starts anything, and reports no demo.
# (The demo on a terminal is the README's example, tried by doc_examples_test.)
source "$(dirname "$0")/lib.sh"

DEMO_SCRIPT="$(cd "$(dirname "$0")/../.." && pwd)/scripts/demo"

status=0
"$DEMO_SCRIPT" "$BUILD" </dev/null >"$E2E_DIR/out" 2>"$E2E_DIR/err" || status=$?
[[ $status -eq 1 ]] || fail "without a terminal: status $status, expected 1"
grep -q "needs a terminal" "$E2E_DIR/err" || fail "without a terminal it does not say why: $(cat "$E2E_DIR/err")"
! grep -q "files in" "$E2E_DIR/out" "$E2E_DIR/err" || fail "without a terminal it reports a demo"
echo "PASS"
