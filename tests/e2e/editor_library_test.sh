# terno's library editor on a real terminal: a real GPSWPT.DAT edited from
# the main menu, and the file Esc writes back in its exact format.
source "$(dirname "$0")/lib.sh"

for n in $(seq 1 500); do
    printf '%03d,0000.000N,00000.000W,                  \r\n' "$n"
done >"$WORK/GPSWPT.DAT"
start_terno
wait_for_at 9 35 " Monitor GPS "
send Down Enter
wait_for_at 10 18 "WP#"
expect_text 5 18 "Esc to Main Menu"
expect_text 12 18 "001   0000.000N   00000.000W"
expect_text 13 24 "╨"
expect_colour 12 18 49 "$YELLOW_ON_BLUE"
expect_text 15 16 "N/S, E/W keys toggle North/South, East/West."
expect_colour 15 16 44 "$GREY_ON_BLUE"
[[ -e "$WORK/GPTST.DAT" ]] || fail "the write test made no scratch file"

# Typing runs over the points and from field to field; "9" at column 24 is refused.
send -l 94917160n12310640wHOME
wait_for_at 12 18 "001   4917.160N   12310.640W   HOME"
expect_text 13 53 "╨"
send F1
wait_until eval '[[ -z "$(text_at 15 16 53 | tr -d " ")" ]]'
send F1
wait_for_at 15 16 "N/S, E/W keys toggle North/South, East/West."
send PageUp
wait_for_at 12 18 "491"
send -l 1
send Home
wait_for_at 12 18 "001   4917.160N"
expect_text 13 24 "╨"
send Escape
wait_for_at 9 35 " Monitor GPS "

[[ $(ls "$WORK") == GPSWPT.DAT ]] || fail "the directory holds $(ls "$WORK" | tr '\n' ' ')"
[[ $(stat -c %s "$WORK/GPSWPT.DAT") == 22500 ]] || fail "GPSWPT.DAT is not 22,500 bytes"
expected=$(for n in $(seq 1 500); do
    case $n in
    1) printf '001,4917.160N,12310.640W,HOME              \r\n' ;;
    491) printf '491,1000.000N,00000.000W,                  \r\n' ;;
    *) printf '%03d,0000.000N,00000.000W,                  \r\n' "$n" ;;
    esac
done | md5sum)
[[ "$(md5sum <"$WORK/GPSWPT.DAT")" == "$expected" ]] || fail "GPSWPT.DAT is not as edited"
exit_program
echo "PASS"
