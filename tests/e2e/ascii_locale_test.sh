# terno on a terminal whose locale is not UTF-8 (LANG=C, LC_ALL=C): the
# frame, block, box and arrow glyphs of its screens show as plain ASCII
# stand-ins, and not one byte above 127 reaches the terminal, from the
# first screen to the text left behind at the end.
source "$(dirname "$0")/lib.sh"

sample_library "$WORK/GPSWPT.DAT"
SENTENCES="$E2E_DIR/sentences"
printf '$GPGLL,4916.45,N,12311.12,W*71\r\n' >"$SENTENCES"
start_receiver "$SENTENCES" 0.5

# Everything the pane is sent, as bytes, from before terno starts.
RAW="$E2E_DIR/raw"
start_pane "env LANG=C LC_ALL=C PS1='$ ' sh"
tm pipe-pane -o -t e2e "cat >>'$RAW'"
type_line "TERNO_COM1=$RECEIVER \"$TERNO\"; echo \"exit status \$?\""

# expect_ascii SCREEN: the rows of the table on standard input
# ("ROW|COLUMN|TEXT") are on the pane, and nothing else on it is outside ASCII.
expect_ascii() {
    local row column text other
    while IFS='|' read -r row column text; do
        expect_text "$row" "$column" "$text"
    done
    other=$(screen | LC_ALL=C tr -d '\000-\177')
    [[ -z "$other" ]] || fail "$1: the pane shows characters outside ASCII: $other"
    echo "$1: ASCII stand-ins"
}

hint="Use arrow keys to select menu item, then press Enter"
follow ">$hint"
# The main menu as on a UTF-8 terminal, each glyph replaced by its stand-in.
expect_screen <(sed -e 's/▄/#/g; s/█/#/g; s/▀/#/g; s/■/#/g; s/─/-/g' "$(dirname "$0")/expected/main_menu.txt")
expect_ascii "main menu" </dev/null

follow "Enter>Choose the com port;Enter>49o16.45'N;>123o11.12'W"
# The activity bar: a run of "»" over the ground of "■".
wait_for_at 5 37 ">"
expect_ascii "monitor, navigation mode" <<TABLE
5|2|+------+ #####  Esc to Main Menu
6|2|| BWC  | #      ################
8|2|| VTG  | #  Next Waypoint|               Latitude|   49o16.45'N     # #
11|2||  v   | #               Course Over Ground|
13|2||  v   | #
14|2|| RMB  | #    Rhumb Line  #Bearing/Distance|
20|2|+------+ #####
20|68|#####
TABLE

follow "F10>PDOP"
expect_ascii "monitor, GPS mode" <<TABLE
1|2|+------------+
2|2|| PDOP       |     To log all current data to LPT1, press F3.
3|2|| HDOP       |    --------------------------------------------
4|2|+------------+
11|2||  ^   |
TABLE

follow "Escape>$hint;Down Enter>N/S, E/W keys toggle"
expect_ascii "library editor" <<TABLE
11|16|+-----+-----------+------------+-+----------------+-+
12|15|>| 001   5038.200N   00138.900W   NEEDLES FAIRWAY    |<
13|16|+-------+-------------------------------------------+
TABLE

follow "Escape>$hint;Up Enter>NEEDLES FAIRWAY"
expect_ascii "transfer screen" <<TABLE
9|16|+-----+-----------+------------+--------------------+
13|15|>| 001   5038.200N   00138.900W   NEEDLES FAIRWAY    |<
17|16|+---------------------------------------------------+
10|16|| 498   0000.000N   00000.000W                      |
23|49|######################
TABLE

follow "Space F7>Choose the com port;Enter>ROUTE NUMBER"
expect_ascii "route number screen" <<TABLE
10|32|-----------------
15|40|***
TABLE

follow "Escape>NEEDLES FAIRWAY;Escape>$hint;Escape>exit status 0"
wait_for "Type MANUAL for program info."

[[ "$(cat "$RAW")" == *"Esc to Exit"* ]] || fail "the pane's output was not captured"
first=$(python3 -c 'import sys
data = open(sys.argv[1], "rb").read()
print(next((i for i, b in enumerate(data) if b > 127), -1))' "$RAW")
((first < 0)) || fail "byte $first of the output is above 127: $(tail -c +$((first + 1)) "$RAW" | head -c 40 | od -An -c)"
echo "PASS"
