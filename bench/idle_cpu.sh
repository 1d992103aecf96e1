#!/usr/bin/env bash
# Idle CPU of terno on its waiting screens: the main menu, the monitor with a
# receiver that sends nothing, and the transfer screen, each over a quiet
# stretch, from utime+stime in /proc/PID/stat. Prints "name<TAB>figure<TAB>unit".
# Usage: bench/idle_cpu.sh <build dir> [seconds]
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

# measure NAME: percent of one core over the quiet stretch.
measure() {
    local pid before after
    pid=$(pane_pid)
    before=$(cpu_ticks "$pid")
    sleep "$SECONDS_IDLE"
    after=$(cpu_ticks "$pid")
    printf 'idle_cpu_%s\t%s\t%% of one core\n' "$1" \
        "$(awk -v t=$((after - before)) -v hz="$TICKS" -v s="$SECONDS_IDLE" \
            'BEGIN { printf "%.2f", 100 * t / hz / s }')"
}

start_receiver /dev/null 1
"$BUILD/terno-sim" library "$WORK/GPSWPT.DAT" >/dev/null
# exec: the pane's process is terno itself.
start_pane "exec env TERNO_COM1=$RECEIVER \"$TERNO\""

wait_for_at 9 35 " Monitor GPS "
measure main_menu

send Enter
wait_for_at 11 38 " COM1 "
send Enter
wait_for_at 5 18 "Esc to Main Menu"
measure monitor_silent
# Still waiting for data, not on an error screen.
expect_text 5 18 "Esc to Main Menu"

send Escape
wait_for_at 9 35 " Monitor GPS "
send Up Enter
wait_for_at 13 18 "001"
measure transfer

printf 'peak_memory_terno\t%s\tkB\n' "$(awk '/^VmHWM/ { print $2 }' "/proc/$(pane_pid)/status")"
