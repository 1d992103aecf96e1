# terno-create on a real terminal: the creation screen in an empty
# directory, the library Enter makes, its editor and Esc, and a second start
# that goes straight to the editor with the file's own contents.
source "$(dirname "$0")/lib.sh"

YELLOW_ON_BLACK=11/0
GREY_ON_BLACK=7/0

start_create_twice
wait_for_at 4 29 "CREATE LIBRARY UTILITY"
while IFS='|' read -r row column colour text; do
    expect_text "$row" "$column" "$text"
    expect_colour "$row" "$column" "${#text}" "$colour"
done <<TABLE
5|27|$YELLOW_ON_BLACK|──────────────────────────
7|18|$YELLOW_ON_BLACK|This utility creates a 500 waypoint data file
8|18|$YELLOW_ON_BLACK|named GPSBAK.DAT in the current directory. 
12|18|$YELLOW_ON_BLACK|immediately enter edit mode at start up.  In order
18|18|$YELLOW_ON_BLACK|GPSWPT.DAT and only a file with that name.
20|18|$YELLOW_ON_BLACK|Esc to Exit
21|18|$GREY_ON_BLACK|■■■■■■■■■■■
20|51|$YELLOW_ON_BLACK|Enter to Create
21|51|$GREY_ON_BLACK|■■■■■■■■■■■■■■■
5|11|$YELLOW_ON_BLACK|▄▄▄▄▄
19|72|$YELLOW_ON_BLACK|█
20|68|$YELLOW_ON_BLACK|▀▀▀▀▀
TABLE
[[ -e "$WORK/GPTST.DAT" ]] || fail "the write test left no scratch file"
send x
sleep 0.3
expect_text 4 29 "CREATE LIBRARY UTILITY"
[[ ! -e "$WORK/GPSBAK.DAT" ]] || fail "a key other than Enter created the library"

# Enter makes 500 blank records and opens them in the editor.
send Enter
wait_for_at 5 31 "Edit Waypoint Library"
expect_text 12 18 "001   0000.000N   00000.000W"
expect_text 13 24 "╨"
expect_colour 12 18 3 "$YELLOW_ON_BLACK"
expect_text 20 49 "Esc to Exit"
[[ $(stat -c %s "$WORK/GPSBAK.DAT") == 22500 ]] || fail "GPSBAK.DAT is not 22,500 bytes"
for n in 1 9 10 99 100 500; do
    line=$(sed -n "${n}p" "$WORK/GPSBAK.DAT")
    [[ "$line" == "$(printf '%03d' "$n"),0000.000N,00000.000W,                  "$'\r' ]] ||
        fail "line $n of GPSBAK.DAT is \"$line\""
done

# Esc saves what was typed, removes the scratch file and ends on a cleared screen.
send -l 12
send Down
wait_for_at 12 18 "002"
send Escape
expect_cleared_exit
[[ ! -e "$WORK/GPTST.DAT" ]] || fail "the scratch file is still there"
[[ $(ls "$WORK") == GPSBAK.DAT ]] || fail "other files were left: $(ls "$WORK")"
[[ $(stat -c %s "$WORK/GPSBAK.DAT") == 22500 ]] || fail "the saved GPSBAK.DAT is not 22,500 bytes"
[[ "$(head -n 1 "$WORK/GPSBAK.DAT")" == "001,1200.000N,00000.000W,                  "$'\r' ]] ||
    fail "the edit did not reach GPSBAK.DAT"

# With GPSBAK.DAT there, the next start goes straight to its editor.
second_run
wait_for_at 5 31 "Edit Waypoint Library"
[[ "$(screen)" != *"CREATE LIBRARY UTILITY"* ]] || fail "the creation screen was shown"
expect_text 12 18 "001   1200.000N   00000.000W"
send Escape
wait_for "second exit status 0"
echo "PASS"
