# terno's editor on a real terminal beside other programs: terno-gpx is
# turned away while the editor has GPSWPT.DAT, before and after its saves;
# a copy made with cp, which knows no lock, is not written over by the
# editor's next save, whose own version goes to GPSWPT.NEW as the screen
# says; once the editor is left, the import goes through.
source "$(dirname "$0")/lib.sh"

GPX="$BUILD/terno-gpx"

# library FILE FIRST: 500 blank records, the first with latitude FIRST.
library() {
    {
        printf '001,%s,00000.000W,                  \r\n' "$2"
        for n in $(seq 2 500); do
            printf '%03d,0000.000N,00000.000W,                  \r\n' "$n"
        done
    } >"$1"
}
cat >"$E2E_DIR/point.gpx" <<'GPX'
<gpx version="1.1" creator="t" xmlns="http://www.topografix.com/GPX/1/1">
<wpt lat="50.5" lon="-1.25"><name>Nab Tower</name></wpt>
</gpx>
GPX

# import: terno-gpx import in $WORK; sets status and err.
import() {
    status=0
    (cd "$WORK" && "$GPX" import "$E2E_DIR/point.gpx") >/dev/null 2>"$E2E_DIR/err" </dev/null ||
        status=$?
    err=$(cat "$E2E_DIR/err")
}
refused() {
    import
    [[ $status -eq 1 && "$err" == "terno-gpx: GPSWPT.DAT is being edited elsewhere."* ]] ||
        fail "$1: an import beside the editor: status $status: $err"
}

library "$WORK/GPSWPT.DAT" 0000.000N
start_terno
wait_for_at 9 35 " Monitor GPS "
send Down Enter
wait_for_at 10 18 "WP#"
refused "before a save"
send -l 12
send F2
wait_for_at 12 18 "001   1200.000N"
refused "after F2"
library "$E2E_DIR/edited.dat" 1200.000N
cmp -s "$WORK/GPSWPT.DAT" "$E2E_DIR/edited.dat" || fail "F2 did not save the edit"

# Another program that ignores the lock.
library "$E2E_DIR/other.dat" 4917.160N
cp "$E2E_DIR/other.dat" "$WORK/GPSWPT.DAT"
send -l 3
send F2
wait_for_at 11 21 "GPSWPT.DAT was changed by another program"
expect_text 12 21 "since the editor loaded it; it is left as it is."
expect_text 14 21 "The edited waypoints are saved as GPSWPT.NEW,"
expect_text 15 21 "and the editor's later saves go there too."
expect_text 5 18 "Esc to Previous Screen"
cmp -s "$WORK/GPSWPT.DAT" "$E2E_DIR/other.dat" || fail "the other program's library was changed"
library "$E2E_DIR/own.dat" 1230.000N
cmp -s "$WORK/GPSWPT.NEW" "$E2E_DIR/own.dat" || fail "GPSWPT.NEW is not the editor's library"
send Escape
wait_for_at 12 18 "001   1230.000N"
expect_text 15 16 "N/S, E/W keys toggle North/South, East/West."
send Escape
wait_for_at 9 35 " Monitor GPS "
cmp -s "$WORK/GPSWPT.DAT" "$E2E_DIR/other.dat" || fail "Esc wrote over the other library"
cmp -s "$WORK/GPSWPT.NEW" "$E2E_DIR/own.dat" || fail "Esc changed GPSWPT.NEW"

import
[[ $status -eq 0 ]] || fail "the import after the editor: status $status: $err"
grep -q "^002,5030.000N,00115.000W,Nab Tower" "$WORK/GPSWPT.DAT" || fail "the import is not in GPSWPT.DAT"
exit_program
echo "PASS"
