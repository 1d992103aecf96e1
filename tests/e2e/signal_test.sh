# Termination signals and a crash leave a usable terminal behind: the shell
# the program was started from echoes and edits lines again, and the exit
# status names the signal.
source "$(dirname "$0")/lib.sh"

start_pane "env PS1='$ ' sh"
type_line "ulimit -c 0"

# terno_pid: the program started from the pane's shell.
terno_pid() { ps -o pid= --ppid "$(pane_pid)" | tr -d ' ' | head -n 1; }

terno_gone() { [[ -z "$(terno_pid)" ]]; }
cls="printf '\\033[H\\033[2J'"

while read -r signal status; do
    type_line "$cls; \"$TERNO\""
    wait_for_at 17 16 "Use arrow keys to select menu item, then press Enter"
    pid=$(terno_pid)
    [[ -n "$pid" ]] || fail "no terno process under the pane's shell"
    kill "-$signal" "$pid"
    wait_until terno_gone
    # A separate line: a shell drops the rest of a line whose command died of SIGINT.
    type_line "echo \"exit status \$?\""
    wait_for "exit status $status"
    type_line "$cls; stty -a | grep -ow -- '-\\?icanon\\|-\\?echo'; echo ok"
    wait_until eval '[[ "$(screen | sed "s/ *$//")" == *$'"'"'\nok'"'"'* ]]'
    modes=$(screen | sed 's/ *$//' | grep -xE -- '-?(icanon|echo)' | sort | tr '\n' ' ')
    [[ "$modes" == "echo icanon " ]] || fail "after SIG$signal the terminal modes are: $modes"
    echo "SIG$signal: terminal restored, exit status $status"
done <<TABLE
TERM 143
HUP 129
INT 130
SEGV 139
TABLE
echo "PASS"
