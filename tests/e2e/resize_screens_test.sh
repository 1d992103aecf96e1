# Resizes on the monitor with live data, the library editor and the
# transfer screen: 80x24 shows rows 1 to 24, 60x20 gets the request to
# enlarge the terminal, and 80x25 brings back the screen as it was, in its
# colours, its keys still working.
source "$(dirname "$0")/lib.sh"

sample_library "$WORK/GPSWPT.DAT"

# COM1 sends the same position twice a second throughout.
SENTENCES="$E2E_DIR/sentences"
printf '$GPGLL,4916.45,N,12311.12,W*71\r\n' >"$SENTENCES"
start_receiver "$SENTENCES" 0.5

# screen_without ROW COLUMN LENGTH: the pane's text with that stretch blanked
# (0 0 0 for none).
screen_without() {
    local row=0 line
    while IFS= read -r line; do
        if ((++row == $1)); then
            line="${line:0:$2-1}$(printf '%*s' "$3" '')${line:$2-1+$3}"
        fi
        printf '%s\n' "$line"
    done < <(screen)
}

# settled_screen ROW COLUMN LENGTH: screen_without once the screen has stopped
# changing.
settled_screen() {
    local last now i
    last=$(screen_without "$@")
    for ((i = 0; i < 25; i++)); do
        sleep 0.2
        now=$(screen_without "$@")
        [[ "$now" == "$last" ]] && { printf '%s\n' "$now"; return 0; }
        last=$now
    done
    fail "the screen never settled"
}

# wait_for_screen NAME EXPECTED ROW COLUMN LENGTH: until the pane, without
# that stretch, shows EXPECTED.
wait_for_screen() {
    local i
    for ((i = 0; i < 50; i++)); do
        [[ "$(screen_without "$3" "$4" "$5")" == "$2" ]] && return 0
        sleep 0.1
    done
    diff -u <(echo "$2") <(screen_without "$3" "$4" "$5") >&2 || true
    fail "$1: the screen at $(tm display -p -t e2e '#{pane_width}x#{pane_height}') differs from the one before"
}

hint="Use arrow keys to select menu item, then press Enter"
start_terno_with "TERNO_COM1=$RECEIVER"
wait_for "$hint"

# Each screen is reached from the main menu along its way (see follow) and
# left by Esc; the stretch named is live data, left out of the comparisons
# (the monitor's activity bar); KEY then shows TEXT.
while IFS='|' read -r name way row column length key text; do
    follow "$way"
    before=$(settled_screen "$row" "$column" "$length")
    colours=$(cell_colours)

    resize 80 24
    wait_until eval '[[ "$(screen | wc -l)" == 24 ]]'
    wait_for_screen "$name" "$(head -n 24 <<<"$before")" "$row" "$column" "$length"

    resize 60 20
    wait_for "Please enlarge it."
    [[ "$(screen)" == *"this one is"*"60x20"* ]] || fail "$name: the request does not name the size"
    [[ "$(screen)" != *"${way##*>}"* ]] || fail "$name: the screen is still drawn on a 60x20 terminal"

    resize 80 25
    wait_for_screen "$name" "$before" "$row" "$column" "$length"
    [[ "$(cell_colours)" == "$colours" ]] || fail "$name: the colours after enlarging differ"
    send "$key"
    wait_for "$text"
    send Escape
    wait_for "$hint"
    echo "$name: the same after 80x24, 60x20 and 80x25; $key still works"
done <<TABLE
monitor|Enter>Choose the com port;Enter>49°16.45'N;>123°11.12'W|5|37|29|F10|PDOP
library editor|Down Enter>N/S, E/W keys toggle|0|0|0|Down|BRIDGE BUOY
transfer screen|Up Enter>YARMOUTH ROADS|0|0|0|Down|SALT MEAD
TABLE

exit_program
echo "PASS"
