# Drives a built program inside a private tmux server at a fixed size: keys
# in, the pane's text and colours out. Source it, then call start_pane.
# Usage of a test: bash <test>.sh <build dir>

set -euo pipefail

BUILD=$(cd "${1:?usage: $0 <build dir>}" && pwd)
TERNO="$BUILD/terno"
CREATE="$BUILD/terno-create"
SIM="$BUILD/terno-sim"
E2E_SOCKET="terno-e2e-$$"
E2E_DIR=$(mktemp -d)
# Work files of the program under test live here.
WORK="$E2E_DIR/work"
mkdir -p "$WORK"
# Not exported: only this shell counts characters, not bytes, in substrings.
LC_ALL=C.UTF-8

tm() { tmux -L "$E2E_SOCKET" -f /dev/null "$@"; }

e2e_cleanup() {
    [[ -n "${RECEIVER_PID:-}" ]] && kill "$RECEIVER_PID" 2>/dev/null
    # One word per peer's process id; a peer that has ended leaves the rest
    # of the cleanup to run.
    # shellcheck disable=SC2086
    [[ -z "${PEERS:-}" ]] || kill $PEERS 2>/dev/null || true
    tm kill-server 2>/dev/null || true
    rm -rf "$E2E_DIR"
}
trap e2e_cleanup EXIT

for program in "$TERNO" "$CREATE" "$SIM"; do
    if [[ ! -x "$program" ]]; then
        echo "FAIL: $program has not been built" >&2
        exit 1
    fi
done

# skip WHY: the test cannot run on this machine; ctest shows it skipped.
skip() {
    echo "SKIP: $*"
    exit 77
}

# start_pane COMMAND [WIDTH HEIGHT]: a fresh server whose only pane runs
# COMMAND in $WORK, in a UTF-8 locale.
start_pane() {
    local command=$1 width=${2:-80} height=${3:-25} i
    tm kill-server 2>/dev/null || true
    # A server still on its way out would take the new session down with it.
    for ((i = 0; i < 50; i++)); do
        tm list-sessions >/dev/null 2>&1 || break
        sleep 0.1
    done
    tm start-server \; \
        set -g default-terminal tmux-256color \; \
        set -g status off \; \
        new-session -d -s e2e -x "$width" -y "$height" -c "$WORK" \
        -e LANG=C.UTF-8 -e LC_ALL=C.UTF-8 -e TERM=tmux-256color "$command"
}

# Runs the program the way a user would, with its exit status shown after it.
# The pane's shell then stays, as a terminal window would: a dead pane's
# notice would scroll the last lines away.
start_terno() { start_terno_with "" "$@"; }

# start_terno_with "VAR=value ...": start_terno with these in terno's environment.
start_terno_with() {
    local environment=$1
    shift
    start_pane "sh -c '$environment \"$TERNO\"; echo \"exit status \$?\"; exec sleep 600'" "$@"
}

# choose_com1: from the main menu, COM1 chosen on the monitor's port screen.
choose_com1() {
    wait_for_at 9 35 " Monitor GPS "
    send Enter
    wait_for_at 11 38 " COM1 "
    send Enter
}

# open_monitor: from the main menu to the monitor on COM1, once its screen is up.
open_monitor() {
    choose_com1
    wait_for_at 5 18 "Esc to Main Menu"
}

# start_terno_as "USER COMMAND" PORT: terno run by that command prefix (empty
# for the test's own user) with COM1 on PORT.
start_terno_as() {
    start_pane "sh -c '$1 env TERNO_COM1=$2 \"$TERNO\"; echo \"exit status \$?\"; exec sleep 600'"
}

# leave_com1_failure: from the serial-open screen of COM1 back through the
# port screen and the main menu to the program's end.
leave_com1_failure() {
    send Escape
    wait_for_at 8 18 "Choose the com port that is connected to the GPS"
    leave_program
}

main_menu_is_up() { wait_for_at 9 35 " Monitor GPS "; }

# monitor_shows_data PORT: the monitor on PORT (1 or 2) shows a latitude.
monitor_shows_data() {
    main_menu_is_up
    send Enter
    wait_for_at 11 38 " COM1 "
    [[ $1 == 2 ]] && send Down
    send Enter
    wait_for_at 5 18 "Esc to Main Menu"
    wait_for "°"
    send Escape
    main_menu_is_up
}

# expect_demo DIRECTORY DEMO [ARGUMENT...]: DEMO (a terno-demo) run in
# DIRECTORY with its scratch directory under $E2E_DIR/demo-tmp shows both
# receivers, ends with status 0 when left with Esc, and leaves nothing.
expect_demo() {
    local directory=$1 demo=$2
    shift 2
    mkdir -p "$E2E_DIR/demo-tmp"
    start_pane "cd '$directory' && TMPDIR='$E2E_DIR/demo-tmp' '$demo' $*; echo \"demo exit status \$?\"; exec sleep 600"
    monitor_shows_data 1
    monitor_shows_data 2
    send Escape
    wait_for "demo exit status 0"
    [[ -z $(ls -A "$E2E_DIR/demo-tmp") ]] || fail "the demo left $(ls -A "$E2E_DIR/demo-tmp")"
}

# expect_stripped PROGRAM...: each is stripped and under 3 MB.
expect_stripped() {
    local program size
    for program in "$@"; do
        [[ $(file -b "$program") == *", stripped"* ]] || fail "$program is not stripped: $(file -b "$program")"
        size=$(stat -c %s "$program")
        ((size < 3 * 1024 * 1024)) || fail "$program is $size bytes, 3 MB or more"
    done
}

# start_receiver SENTENCES PERIOD: a receiver on a pseudo-terminal that
# sends the bytes of the file SENTENCES every PERIOD seconds (the file may
# change meanwhile; with a PERIOD of 0 see send_once). Sets RECEIVER to the
# path of its port and RECEIVED to the file of what the program sent it.
start_receiver() {
    local path_file="$E2E_DIR/receiver-path" i
    RECEIVED="$E2E_DIR/received"
    RECEIVER_SENTENCES=$1
    : >"$RECEIVED"
    # A receiver started before this one left its path.
    rm -f "$path_file"
    python3 "$(dirname "${BASH_SOURCE[0]}")/receiver.py" "$path_file" "$1" "$2" "$RECEIVED" &
    RECEIVER_PID=$!
    for ((i = 0; i < 50; i++)); do
        [[ -s "$path_file" ]] && break
        sleep 0.1
    done
    [[ -s "$path_file" ]] || fail "the receiver's pseudo-terminal did not appear"
    RECEIVER=$(cat "$path_file")
}

# start_peer MODE [SENTENCES]: a network peer (net_peer.py) on a free
# loopback port, acting as MODE says; sets PEER_PORT. It stops with the test.
PEERS=""
start_peer() {
    local port_file="$E2E_DIR/peer-port-$1"
    python3 "$(dirname "${BASH_SOURCE[0]}")/net_peer.py" "$port_file" "$@" &
    PEERS="$PEERS $!"
    wait_until [ -s "$port_file" ]
    PEER_PORT=$(cat "$port_file")
}

# stop_receiver: the receiver started last is stopped and gone.
stop_receiver() {
    kill "$RECEIVER_PID" 2>/dev/null || true
    wait "$RECEIVER_PID" 2>/dev/null || true
    RECEIVER_PID=""
}

# send_once FILE: the receiver started with a PERIOD of 0 sends the bytes of
# FILE once, now; returns when it has sent them.
send_once() {
    cp "$1" "$E2E_DIR/sending"
    mv "$E2E_DIR/sending" "$RECEIVER_SENTENCES"
    wait_until [ ! -e "$RECEIVER_SENTENCES" ]
}

# ended PID ERRFILE: once the program started in the background as PID has
# ended, status is its exit status and err what it wrote to ERRFILE.
ended() {
    status=0
    wait "$1" || status=$?
    err=$(cat "$2")
}

send() { tm send-keys -t e2e "$@"; }
# Text typed literally, then Enter.
type_line() {
    tm send-keys -t e2e -l "$1"
    tm send-keys -t e2e Enter
}
resize() { tm resize-window -t e2e -x "$1" -y "$2"; }
pane_pid() { tm display -p -t e2e '#{pane_pid}'; }

# The pane's text, one line per row, trailing blanks kept.
screen() { tm capture-pane -p -N -t e2e; }
# The pane with its SGR colour sequences.
screen_with_colours() { tm capture-pane -p -e -N -t e2e; }

fail() {
    echo "FAIL: $*" >&2
    echo "---- screen ----" >&2
    screen >&2 || true
    echo "----------------" >&2
    exit 1
}

# text_at ROW COLUMN LENGTH: what the pane shows there (positions from 1).
text_at() {
    local line
    line=$(screen | sed -n "$1p")
    printf '%s' "${line:$(($2 - 1)):$3}"
}

# wait_for TEXT [SECONDS]: until TEXT appears anywhere in the pane, for 5
# seconds or SECONDS at most.
wait_for() {
    local i seconds=${2:-5}
    for ((i = 0; i < seconds * 10; i++)); do
        [[ "$(screen)" == *"$1"* ]] && return 0
        sleep 0.1
    done
    fail "\"$1\" did not appear within $seconds s"
}

# wait_for_at ROW COLUMN TEXT: until TEXT is shown at that position.
wait_for_at() {
    local i
    for ((i = 0; i < 50; i++)); do
        [[ "$(text_at "$1" "$2" "${#3}")" == "$3" ]] && return 0
        sleep 0.1
    done
    fail "\"$3\" not at row $1 column $2 (found \"$(text_at "$1" "$2" "${#3}")\")"
}

# wait_until COMMAND...: until the command succeeds. Its words are expanded
# once, by the caller: a command substitution that must be run again each
# time goes in `wait_until eval '...'`.
wait_until() {
    local i
    for ((i = 0; i < 50; i++)); do
        "$@" && return 0
        sleep 0.1
    done
    fail "never: $*"
}

expect_text() {
    local found
    found=$(text_at "$1" "$2" "${#3}")
    [[ "$found" == "$3" ]] || fail "row $1 column $2: expected \"$3\", found \"$found\""
}

# One token per cell and one line per row: "foreground/background", each a
# colour number (0-7 normal, 8-15 bright, more from the 256-colour set) or
# "d" for the terminal's default, with "+b" for bold.
cell_colours() {
    screen_with_colours | LC_ALL=C awk '
        function sgr(p,    a, k, m, v) {
            if (p == "") p = "0"
            m = split(p, a, ";")
            for (k = 1; k <= m; k++) {
                v = a[k] + 0
                if (v == 0) { fg = "d"; bg = "d"; bold = 0 }
                else if (v == 1) bold = 1
                else if (v == 22) bold = 0
                else if (v >= 30 && v <= 37) fg = v - 30
                else if (v == 39) fg = "d"
                else if (v >= 40 && v <= 47) bg = v - 40
                else if (v == 49) bg = "d"
                else if (v >= 90 && v <= 97) fg = v - 90 + 8
                else if (v >= 100 && v <= 107) bg = v - 100 + 8
                else if ((v == 38 || v == 48) && a[k + 1] == 5) {
                    if (v == 38) fg = a[k + 2] + 0; else bg = a[k + 2] + 0
                    k += 2
                } else if ((v == 38 || v == 48) && a[k + 1] == 2) k += 4
            }
        }
        BEGIN { fg = "d"; bg = "d"; bold = 0 }
        {
            out = ""; n = length($0); i = 1
            while (i <= n) {
                c = substr($0, i, 1)
                if (c == "\033" && substr($0, i + 1, 1) == "[") {
                    j = i + 2
                    while (j <= n && substr($0, j, 1) !~ /[@-~]/) j++
                    if (substr($0, j, 1) == "m") sgr(substr($0, i + 2, j - i - 2))
                    i = j + 1
                    continue
                }
                # UTF-8 continuation bytes belong to the cell before.
                if (!(c >= "\200" && c < "\300"))
                    out = out (out == "" ? "" : " ") fg "/" bg (bold ? "+b" : "")
                i++
            }
            print out
        }'
}

# colours_at ROW COLUMN LENGTH: the distinct cell colours there.
colours_at() {
    cell_colours | sed -n "$1p" | tr ' ' '\n' | sed -n "$2,$(($2 + $3 - 1))p" | sort -u |
        tr '\n' ' ' | sed 's/ $//'
}

# expect_colour ROW COLUMN LENGTH COLOUR: every cell there in that colour.
expect_colour() {
    local found
    found=$(colours_at "$1" "$2" "$3")
    [[ "$found" == "$4" ]] ||
        fail "row $1 columns $2-$(($2 + $3 - 1)): expected colour $4, found $found"
}

# expect_screen FILE: the pane's text equals FILE (trailing blanks ignored).
expect_screen() {
    local difference
    if ! difference=$(diff -u "$1" <(golden_text)); then
        echo "$difference" >&2
        fail "the screen differs from $1"
    fi
}

# Whole screens kept in expected/: NAME.txt is the text, one line per row
# without trailing blanks; NAME.colours the colours, one line per row of
# runs "COLOURxCELLS" in the tokens of cell_colours.
GOLDEN="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/expected"

golden_text() { screen | sed 's/ *$//'; }
golden_colours() { cell_colours | colour_runs; }
# colour_runs: lines of cell_colours tokens as runs "COLOURxCELLS".
colour_runs() {
    awk '{
        out = ""; run = ""; n = 0
        for (i = 1; i <= NF + 1; i++) {
            if (i <= NF && $i == run) { n++; continue }
            if (n) out = out (out == "" ? "" : " ") run "x" n
            run = $i; n = 1
        }
        print out
    }'
}

# expect_golden NAME: until the pane shows expected/NAME.txt in the colours
# of expected/NAME.colours (a few seconds at most). With TERNO_UPDATE_GOLDEN=1
# it writes the pane's screen there instead, once it has held still.
expect_golden() {
    local text="$GOLDEN/$1.txt" colours="$GOLDEN/$1.colours" i shown=""
    if [[ "${TERNO_UPDATE_GOLDEN:-}" == 1 ]]; then
        for ((i = 0; i < 50; i++)); do
            sleep 0.3
            [[ "$shown" == "$(screen_with_colours)" ]] && break
            shown=$(screen_with_colours)
        done
        golden_text >"$text"
        golden_colours >"$colours"
        echo "wrote $text and $colours"
        return 0
    fi
    for ((i = 0; i < 50; i++)); do
        [[ "$(golden_text)" == "$(<"$text")" && "$(golden_colours)" == "$(<"$colours")" ]] &&
            return 0
        sleep 0.1
    done
    diff -u "$text" <(golden_text) >&2 || true
    diff -u "$colours" <(golden_colours) >&2 || true
    fail "the screen differs from expected/$1 (TERNO_UPDATE_GOLDEN=1 writes it anew)"
}

# The colours of the program's screens as the pane shows them.
YELLOW_ON_BLUE=11/4
BLACK_ON_GREY=0/7
GREY_ON_BLUE=7/4

# follow WAY: the keys and waits of WAY, a list of "KEYS>TEXT" steps
# separated by ";": the KEYS (tmux key names, none at all for a step that
# only waits) are sent, then TEXT is waited for anywhere in the pane.
follow() {
    local step keys steps
    IFS=';' read -ra steps <<<"$1"
    for step in "${steps[@]}"; do
        keys=${step%%>*}
        # Each key name is a word of its own.
        # shellcheck disable=SC2086
        [[ -z "$keys" ]] || send $keys
        wait_for "${step#*>}"
    done
}

# received_is FILE BYTES: FILE holds exactly BYTES (a missing FILE holds
# nothing); for `wait_until received_is "$RECEIVED" "$expected"`.
received_is() {
    [[ "$(od -An -c "$1" 2>/dev/null)" == "$(printf '%s' "$2" | od -An -c)" ]]
}

# exit_program: Esc on a screen that Esc ends (the main menu, terno-create's
# first screen), and the program gone with status 0.
exit_program() {
    send Escape
    wait_for "exit status 0"
}

# leave_program: from a screen one Esc under terno's main menu, back to the
# menu and out of the program with status 0.
leave_program() {
    send Escape
    wait_for_at 9 35 " Monitor GPS "
    exit_program
}

# expect_cleared_exit: the program has ended, its screen cleared but for the
# exit status.
expect_cleared_exit() {
    wait_for "exit status 0"
    [[ "$(screen | sed 's/ *$//' | grep -v '^$')" == "exit status 0" ]] ||
        fail "the screen was not cleared at the end"
}

# sample_library PATH: terno-sim's sample library (a route from the Needles
# to the Nab Tower among 500 waypoints) written to PATH.
sample_library() { "$SIM" library "$1" >/dev/null; }

# print_sample_list: from the main menu, every waypoint of the sample
# library marked on the transfer screen and printed on LPT1.
print_sample_list() {
    wait_for_at 9 35 " Monitor GPS "
    send Up Enter
    wait_for_at 13 18 "001   5038.200N   00138.900W   NEEDLES FAIRWAY"
    send C-s F3
    wait_for_at 8 18 "Choose the LPT port that is connected to printer"
    send Enter
}

# one_waypoint_library PATH: a library whose record 001 is TEST at
# 34°15.250'S 151°12.500'E and whose other 499 records are blank.
one_waypoint_library() {
    {
        printf '001,3415.250S,15112.500E,TEST              \r\n'
        for n in $(seq 2 500); do
            printf '%03d,0000.000N,00000.000W,                  \r\n' "$n"
        done
    } >"$1"
}

# nmea_transfer_screen: terno with TERNO_UPLOAD=nmea on the sample library,
# at the transfer screen; COM1 is a receiver on a pseudo-terminal (what it
# gets in $RECEIVED), COM2 a TCP peer (in $E2E_DIR/tcp.received). Sets
# NMEA_PYTHON and NMEA_PEER, pynmea2's reader of what they got.
nmea_transfer_screen() {
    # Debian's python3-nmea2 serves Debian's own interpreter.
    NMEA_PYTHON=/usr/bin/python3
    NMEA_PEER="$(dirname "${BASH_SOURCE[0]}")/nmea_peer.py"
    "$NMEA_PYTHON" -c 'import pynmea2' || fail "pynmea2 is missing: run scripts/install-deps"
    sample_library "$WORK/GPSWPT.DAT"
    start_receiver /dev/null 0.1
    : >"$E2E_DIR/tcp"
    start_peer tcp "$E2E_DIR/tcp"
    start_terno_with "TERNO_UPLOAD=nmea TERNO_COM1=$RECEIVER TERNO_COM2=tcp://127.0.0.1:$PEER_PORT"
    wait_for_at 9 35 " Monitor GPS "
    send Up Enter
    wait_for_at 13 18 "001   5038.200N   00138.900W   NEEDLES FAIRWAY"
}

# start_create_twice [DIRECTORY]: terno-create twice in one pane (a second
# tmux server straight after the first may not come up): first in $WORK,
# then, once the test calls second_run, in DIRECTORY ($WORK unless given).
# Each run's exit status follows it: "exit status N", "second exit status N".
start_create_twice() {
    cat >"$E2E_DIR/runs.sh" <<RUNS
"$CREATE"; echo "exit status \$?"
while [ ! -e "$E2E_DIR/again" ]; do sleep 0.1; done
clear
cd "${1:-$WORK}" && "$CREATE"; echo "second exit status \$?"
exec sleep 600
RUNS
    start_pane "sh $E2E_DIR/runs.sh"
}
second_run() { touch "$E2E_DIR/again"; }

CUPSD="$(cd "$(dirname "${BASH_SOURCE[0]}")/../support" && pwd)/private_cupsd.sh"

# start_cupsd DIR: the test's own cupsd (tests/support/private_cupsd.sh) in
# DIR, CUPS_SERVER exported for it; the test is skipped where cupsd cannot
# run. The test stops it (bash "$CUPSD" stop DIR) in its EXIT trap.
start_cupsd() {
    local status=0 why
    mkdir -p "$1"
    why=$(bash "$CUPSD" start "$1") || status=$?
    [[ $status == 77 ]] && skip "$why"
    [[ $status == 0 ]] || fail "private_cupsd.sh start: $why"
    export CUPS_SERVER="$1/cups.sock"
}
