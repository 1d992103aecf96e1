#!/usr/bin/env bash
# Idle CPU of terno on every screen that waits for the user, each over a
# quiet stretch, from utime+stime in /proc/PID/stat: the main menu, the
# monitor with a receiver that sends nothing (a pseudo-terminal, and a TCP
# peer that takes the connection) and the transfer screen for
# SECONDS, the other waiting screens for half as long. Then terno's peak
# memory over them all. Prints "name<TAB>figure<TAB>unit" rows.
# Usage: bench/idle_cpu.sh <build dir> [SECONDS]
source "$(dirname "$0")/../tests/e2e/lib.sh"

SECONDS_IDLE=${2:-10}
TICKS=$(getconf CLK_TCK)

# cpu_ticks PID: user plus system time so far, in clock ticks.
cpu_ticks() {
    local stat
    stat=$(<"/proc/$1/stat")
    stat=${stat##*) }
    read -r -a fields <<<"$stat"
    # After the command name: utime and stime are the 12th and 13th fields.
    echo $((fields[11] + fields[12]))
}

# measure NAME SECONDS: percent of one core over the quiet stretch.
measure() {
    local pid before after
    pid=$(pane_pid)
    before=$(cpu_ticks "$pid")
    sleep "$2"
    after=$(cpu_ticks "$pid")
    printf 'idle_cpu_%s\t%s\t%% of one core\n' "$1" \
        "$(awk -v t=$((after - before)) -v hz="$TICKS" -v s="$2" \
            'BEGIN { printf "%.2f", 100 * t / hz / s }')"
}

start_receiver /dev/null 1
# A receiver on the network that takes the connection and sends nothing.
python3 -c '
import socket, sys
server = socket.socket()
server.bind(("127.0.0.1", 0))
server.listen(8)
print(server.getsockname()[1], flush=True)
held = []
while True:
    held.append(server.accept()[0])
' >"$E2E_DIR/silent-port" &
SILENT_PID=$!
trap 'kill "$SILENT_PID" 2>/dev/null; e2e_cleanup' EXIT
wait_until test -s "$E2E_DIR/silent-port"
SILENT_TCP="tcp://127.0.0.1:$(<"$E2E_DIR/silent-port")"
mkdir "$WORK/library" "$WORK/none"
sample_library "$WORK/library/GPSWPT.DAT"

menu=">Use arrow keys to select menu item, then press Enter"
transfer="$menu;Up Enter>NEEDLES FAIRWAY"
half=$(awk -v s="$SECONDS_IDLE" 'BEGIN { print s / 2 }')
PEAK=0

# name|seconds|directory|way there (see follow in lib.sh)|COM1 when not the silent pseudo-terminal
while IFS='|' read -r name seconds directory way com1; do
    # exec: the pane's process is terno itself.
    start_pane "cd $directory && exec env TERNO_COM1=${com1:-$RECEIVER} \"$TERNO\""
    follow "$way"
    measure "$name" "$seconds"
    # Still on the screen, not gone to another.
    wait_for "${way##*>}"
    peak=$(awk '/^VmHWM/ { print $2 }' "/proc/$(pane_pid)/status")
    ((peak > PEAK)) && PEAK=$peak
done <<TABLE
main_menu|$SECONDS_IDLE|$WORK/library|$menu
monitor_silent|$SECONDS_IDLE|$WORK/library|$menu;Enter>Choose the com port;Enter>Esc to Main Menu
monitor_silent_tcp|$SECONDS_IDLE|$WORK/library|$menu;Enter>Choose the com port;Enter>Esc to Main Menu|$SILENT_TCP
transfer|$SECONDS_IDLE|$WORK/library|$transfer
editor|$half|$WORK/library|$menu;Down Enter>N/S, E/W keys toggle
port_screen|$half|$WORK/library|$menu;Enter>Choose the com port
route_number|$half|$WORK/library|$transfer;Space F7>Choose the com port;Enter>ROUTE NUMBER
completion|$half|$WORK/library|$transfer;Space F2>Choose the com port;Enter>Up Load Completed
error_screen|$half|$WORK/none|$menu;Down Enter>Could not open waypoint file GPSWPT.DAT
TABLE
printf 'peak_memory_terno\t%s\tkB\n' "$PEAK"
