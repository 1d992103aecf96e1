# terno-sim on its own: a fault in what it is asked gives one line and
# status 2; a route written to its port becomes the voyage's route, and every
# line it receives is logged.
source "$(dirname "$0")/lib.sh"

cd "$WORK"
"$SIM" library GPSWPT.DAT

# expect_refusal TEXT ARGUMENT...: status 2, one line on stderr naming TEXT.
expect_refusal() {
    local text=$1 status=0
    shift
    "$SIM" "$@" >"$E2E_DIR/out" 2>"$E2E_DIR/err" </dev/null || status=$?
    [[ $status -eq 2 ]] || fail "terno-sim $*: status $status, expected 2"
    [[ $(wc -l <"$E2E_DIR/err") -eq 1 ]] || fail "terno-sim $*: not one line: $(cat "$E2E_DIR/err")"
    grep -q -- "$text" "$E2E_DIR/err" || fail "terno-sim $*: \"$(cat "$E2E_DIR/err")\" lacks \"$text\""
    [[ ! -s "$E2E_DIR/out" ]] || fail "terno-sim $*: wrote to stdout: $(cat "$E2E_DIR/out")"
}
expect_refusal "cannot read the log" replay missing.log
expect_refusal "no library file" voyage --library missing.dat
expect_refusal "bad --route" voyage --route 1,x
expect_refusal "not between 1 and 500" voyage --route 0,2
expect_refusal "unknown option --fast" voyage --fast
expect_refusal "no command" 
expect_refusal "cannot create" library GPSWPT.DAT
"$SIM" --help | grep -q "usage: terno-sim replay FILE" || fail "--help shows no usage"

# The default route from a lower-case name, then a route upload as terno
# sends it: CR-ended, no checksum, once per waypoint.
mv GPSWPT.DAT gpswpt.dat
"$SIM" voyage --link "$E2E_DIR/com1" --received "$E2E_DIR/received" >"$E2E_DIR/sim.out" &
RECEIVER_PID=$!
wait_until [ -L "$E2E_DIR/com1" ]
wait_until grep -q '^sailing: 001 NEEDLES FAIRWAY; 002 BRIDGE BUOY;' "$E2E_DIR/sim.out"
exec 3<>"$E2E_DIR/com1"
printf '$GPRTE,1,1,C,05,015,016\r$GPRTE,1,1,C,05,015,016\r' >&3

# The RMB sentences then name waypoint 015 as the destination.
rmb_destination() {
    local line
    while read -r -t 3 -u 3 line; do
        if [[ "$line" == '$GPRMB,A,'* ]]; then
            IFS=, read -r _ _ _ _ _ destination _ <<<"$line"
            [[ "$destination" == 015 ]] && return 0
        fi
    done
    return 1
}
wait_until rmb_destination
wait_until grep -q '^uploaded route: 015 LYMINGTON; 016 BEAULIEU RIVER;$' "$E2E_DIR/sim.out"
[[ $(grep -c uploaded "$E2E_DIR/sim.out") -eq 1 ]] || fail "the copy of the route was taken again"
[[ "$(cat "$E2E_DIR/received")" == $'$GPRTE,1,1,C,05,015,016\n$GPRTE,1,1,C,05,015,016' ]] ||
    fail "received: $(cat "$E2E_DIR/received")"
exec 3>&-
echo "PASS"
