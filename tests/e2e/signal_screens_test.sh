# SIGTERM and SIGHUP on every screen of terno and terno-create, SIGINT and a
# crash (SIGSEGV) on the main menu: the program dies of the signal, and the
# shell it was started from gets its terminal back as it was: the normal
# screen, the cursor shown, the keypad in normal mode, echo and line editing
# on, typed commands echoed.
source "$(dirname "$0")/lib.sh"

# A directory with the sample library, one without, and terno-create's two
# starts: without GPSBAK.DAT and with it.
mkdir "$WORK/library" "$WORK/none" "$WORK/new" "$WORK/old"
sample_library "$WORK/library/GPSWPT.DAT"
sample_library "$WORK/old/gpsbak.dat"

# COM1: silent until the sentences file is written.
SENTENCES="$E2E_DIR/sentences"
start_receiver "$SENTENCES" 0.5
COM1=$RECEIVER

start_pane "env PS1='$ ' sh"
# A crash leaves no core file behind.
type_line "ulimit -c 0"

# program_pid: the program started from the pane's shell.
program_pid() { ps -o pid= --ppid "$(pane_pid)" | tr -d ' ' | head -n 1; }
program_gone() { [[ -z "$(program_pid)" ]]; }
cls="printf '\\033[H\\033[2J'"
modes="echo modes \$(stty -a | grep -ow -- '-\\?icanon\\|-\\?echo' | sort)"
# The terminal modes the last command printed (after the prompt, when not echoed).
shown_modes() { screen | sed -n 's/^\(\$ \)\?modes \(.*[^ ]\) *$/\2/p'; }

# signal_on SCREEN DIRECTORY COMMAND WAY SIGNAL STATUS: COMMAND started in
# DIRECTORY, led along WAY (see follow) to SCREEN, killed by SIGNAL.
signal_on() {
    local screen=$1 directory=$2 command=$3 way=$4 signal=$5 status=$6 pid flags
    type_line "$cls; cd $directory && env $command"
    follow "$way"
    pid=$(program_pid)
    [[ -n "$pid" ]] || fail "$screen: no program under the pane's shell"
    kill "-$signal" "$pid"
    wait_until program_gone

    type_line "echo \"exit status \$?\""
    wait_for "exit status $status"
    flags=$(tm display -p -t e2e '#{alternate_on} #{cursor_flag} #{keypad_flag}')
    [[ "$flags" == "0 1 0" ]] ||
        fail "$screen, SIG$signal: alternate screen, cursor shown, keypad mode are $flags, not 0 1 0"
    type_line "$modes"
    wait_until eval '[[ -n "$(shown_modes)" ]]'
    [[ "$(shown_modes)" == "echo icanon" ]] ||
        fail "$screen, SIG$signal: the terminal modes are $(shown_modes)"
    screen | sed 's/ *$//' | grep -qxF "\$ $modes" ||
        fail "$screen, SIG$signal: the typed command was not echoed"
    echo "$screen, SIG$signal: terminal restored, exit status $status"
}

# signal_each: for each row of the table on standard input, SIGTERM and SIGHUP.
signal_each() {
    local screen directory command way
    while IFS='|' read -r screen directory command way; do
        signal_on "$screen" "$directory" "$command" "$way" TERM 143 </dev/null
        signal_on "$screen" "$directory" "$command" "$way" HUP 129 </dev/null
    done
}

menu=">Use arrow keys to select menu item, then press Enter"
transfer="$menu;Up Enter>NEEDLES FAIRWAY"
monitor="$menu;Enter>Choose the com port;Enter>Next Waypoint"

signal_each <<TABLE
monitor waiting for data|$WORK/library|TERNO_COM1=$COM1 $TERNO|$monitor
TABLE

# From now on COM1 sends a position, and in GPS mode the satellites in use.
printf '%s\r\n' '$GPGLL,4916.45,N,12311.12,W*71' \
    '$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47' >"$SENTENCES"

signal_each <<TABLE
main menu|$WORK/library|$TERNO|$menu
monitor port screen|$WORK/library|$TERNO|$menu;Enter>Choose the com port
monitor, navigation mode|$WORK/library|TERNO_COM1=$COM1 $TERNO|$monitor;>49°16.45'N
monitor, GPS mode|$WORK/library|TERNO_COM1=$COM1 $TERNO|$monitor;F10>PDOP;>//  08
library editor|$WORK/library|$TERNO|$menu;Down Enter>N/S, E/W keys toggle
transfer screen|$WORK/library|$TERNO|$transfer
upload port screen|$WORK/library|$TERNO|$transfer;Space F2>Choose the com port
printer port screen|$WORK/library|$TERNO|$transfer;F3>Choose the LPT port
route number screen|$WORK/library|TERNO_COM1=$COM1 $TERNO|$transfer;Space F7>Choose the com port;Enter>ROUTE NUMBER
completion display|$WORK/library|TERNO_COM1=$COM1 $TERNO|$transfer;Space F2>Choose the com port;Enter>Up Load Completed
missing library|$WORK/none|$TERNO|$menu;Down Enter>Could not open waypoint file GPSWPT.DAT
serial port that does not open|$WORK/library|TERNO_COM1=$WORK/no-such-port $TERNO|$menu;Enter>Choose the com port;Enter>The attempt to open COM1 failed.
printer port that does not open|$WORK/library|TERNO_LPT1=$WORK/no-such-dir/lpt1 $TERNO|$transfer;F3>Choose the LPT port;Enter>The attempt to open LPT1 failed.
terno-create's creation screen|$WORK/new|$CREATE|>Enter to Create
terno-create's editor|$WORK/old|$CREATE|>F2 to Save
TABLE

# An interrupt and a crash on the main menu restore the terminal as well.
signal_on "main menu" "$WORK/library" "$TERNO" "$menu" INT 130
signal_on "main menu" "$WORK/library" "$TERNO" "$menu" SEGV 139
echo "PASS"
