# Letters typed on a real terminal that code page 437 lacks, into a
# waypoint's name: ń and Ł and ź go in as n, L and z, the euro sign is
# refused, and the file holds what the screen shows.
source "$(dirname "$0")/lib.sh"

one_waypoint_library "$WORK/GPSWPT.DAT"
start_terno
wait_for_at 9 35 " Monitor GPS "
send Down Enter
wait_for_at 12 18 "001   3415.250S   15112.500E   TEST"
# The position as it stands, then the name over TEST.
send -l "3415250s15112500eGdańsk€ Łódź"
wait_for_at 12 18 "001   3415.250S   15112.500E   Gdansk Lódz       "
expect_text 13 60 "╨"
leave_program

record=$(head -c 45 "$WORK/GPSWPT.DAT" | od -An -c | tr -s ' ')
expected=$(printf '001,3415.250S,15112.500E,Gdansk L\242dz       \r\n' | od -An -c | tr -s ' ')
[[ "$record" == "$expected" ]] || fail "record 001 is$record, not$expected"
echo "PASS"
