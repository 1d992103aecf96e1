# Terminals that cannot show the screens: TERM unset, an unknown type, dumb,
# and a type without cursor addressing. Each program says so in one line on
# stderr and ends with status 1, leaving the terminal's modes as they were.
source "$(dirname "$0")/lib.sh"

# A terminal type that can do everything but place the cursor.
tic -o "$E2E_DIR/terminfo" - <<'ENTRY'
nocup|a video terminal without cursor addressing,
	am, cols#80, lines#24,
	bel=^G, clear=\E[H\E[2J, cr=\r, cud1=\n, ind=\n,
ENTRY

# check_refusal PROGRAM SETTING EXPECTED: PROGRAM on a pane, its environment
# changed by SETTING (env arguments), says EXPECTED on stderr.
check_refusal() {
    local program=$1 setting=$2 expected=$3 name
    name=$(basename "$program")
    rm -f "$E2E_DIR"/{status,err,before,after}
    start_pane "sh -c 'stty -g >$E2E_DIR/before; env $setting \"$program\" 2>$E2E_DIR/err;
        echo \$? >$E2E_DIR/status; stty -g >$E2E_DIR/after; exec sleep 600'"
    wait_until [ -s "$E2E_DIR/status" ]
    local status err
    status=$(cat "$E2E_DIR/status")
    err=$(cat "$E2E_DIR/err")
    [[ "$status" == 1 ]] || fail "$name with $setting: status $status, expected 1 ($err)"
    [[ $(wc -l <"$E2E_DIR/err") -eq 1 ]] || fail "$name with $setting: not one line: $err"
    [[ "$err" == "$name: $expected" ]] || fail "$name with $setting: \"$err\""
    wait_until [ -s "$E2E_DIR/after" ]
    cmp -s "$E2E_DIR/before" "$E2E_DIR/after" || fail "$name with $setting changed the terminal's modes"
    echo "$name with $setting: refused"
}

needs="TERNO needs a terminal such as xterm or linux."
for program in "$TERNO" "$CREATE"; do
    while IFS='|' read -r setting expected; do
        check_refusal "$program" "$setting" "$expected"
    done <<TABLE
-u TERM|TERM is not set, so the terminal's type is unknown; $needs
TERM=|TERM is not set, so the terminal's type is unknown; $needs
TERM=no-such-terminal|the terminal type "no-such-terminal" (TERM) is not known here; $needs
TERM=dumb|this terminal (TERM=dumb) cannot place the cursor; $needs
TERMINFO=$E2E_DIR/terminfo TERM=nocup|this terminal (TERM=nocup) cannot place the cursor; $needs
TABLE
done
echo "PASS"
