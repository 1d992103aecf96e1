# Waypoints from another program reach the receiver: gpsbabel writes a GPX
# from a small CSV, terno-gpx imports it into the free records of a library
# whose first record is in use, and the transfer screen uploads them.
source "$(dirname "$0")/lib.sh"
command -v gpsbabel >/dev/null || skip "gpsbabel is not installed"

start_receiver /dev/null 0.1
COM1=$RECEIVER

one_waypoint_library "$WORK/GPSWPT.DAT"

printf 'lat,lon,name\n50.71,-1.495,Needles\n-33.8568,151.2153,Opera House\n' >"$WORK/plan.csv"
gpsbabel -i unicsv -f "$WORK/plan.csv" -o gpx -F "$WORK/plan.gpx"
(cd "$WORK" && "$BUILD/terno-gpx" import plan.gpx) >"$WORK/report" 2>&1 ||
    fail "the import failed: $(cat "$WORK/report")"
grep -qx "  002 Needles" "$WORK/report" && grep -qx "  003 Opera House" "$WORK/report" ||
    fail "the report does not place them in 002 and 003: $(cat "$WORK/report")"

start_terno_with "TERNO_COM1=$COM1"
wait_for_at 9 35 " Monitor GPS "
send Up Enter
wait_for_at 13 18 "001   3415.250S   15112.500E   TEST"
send Down Space Down Space
wait_for_at 13 18 "003"
send F2
wait_for_at 8 18 "Choose the com port that is connected to the GPS"
send Enter
wait_for_at 20 25 "Up Load Completed"

expected=$'$GPWPL,5042.600,N,00129.700,W,002\r$GPWPL,3351.408,S,15112.918,E,003\r'
wait_until received_is "$RECEIVED" "$expected"
leave_program
echo "PASS"
