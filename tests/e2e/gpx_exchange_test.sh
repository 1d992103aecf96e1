# terno-gpx over real files and a real gpsbabel: the export is valid GPX 1.1
# and imports back byte for byte, directly and through gpsbabel's rewrite;
# gpsbabel reads our names and positions; files from gpsbabel and from a
# planner import; and every refused import leaves the library as it was.
source "$(dirname "$0")/lib.sh"

SOURCE=$(cd "$(dirname "$0")/../.." && pwd)
GPX="$BUILD/terno-gpx"
SCHEMA="$SOURCE/tests/fixtures/gpx11_subset.xsd"
FIXTURES="$SOURCE/tests/fixtures/gpx"
[[ -x "$GPX" ]] || fail "$GPX has not been built"
for tool in gpsbabel xmllint; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed (scripts/install-deps installs it)"
        exit 77
    fi
done

# library FILE [odd]: a library with records scattered over 1..500 and the
# edges the editor allows; with "odd", fields as other programs wrote them
# too, and the poles and 180 degrees, which the editor does not take.
library() {
    python3 - "$@" <<'PY'
import sys
records = {
    1: ("001", "5038.260N", "00138.767W", "NEEDLES FAIRWAY"),
    2: ("002", "3351.400S", "15112.900E", "SYDNEY HEADS"),
    17: ("017", "0000.000N", "00000.000W", "NULL ISLAND"),
    99: ("099", "8959.999N", "17959.999E", "NEAR THE POLE"),
    250: ("250", "8959.999S", "17959.999W", "SOUTH EDGE WEST"),
    321: ("321", "0030.500S", "00000.001E", "Caf\x82 \x90b\x8ane"),
    500: ("500", "4500.000N", "09000.000W", "LAST RECORD"),
}
if len(sys.argv) > 2:
    records.update({
        5: ("007", "0000.000S", "00000.000E", "NUMBER 007 AT 5"),
        6: ("006", "12.3  N", "18000.000E", "FIELDS OF ANOTHER"),
        7: ("7", "9959.999N", "19000.000X", "OUT OF RANGE"),
        8: ("008", "0075.000N", "00160.000W", "MINUTES PAST 60"),
        9: ("009", "0000.000N", "00000.000W", "\x01\x02 glyphs \x7f\xfe"),
        10: ("010", "5038.260N", "00138.767W", ""),
        11: ("011", "9000.000S", "18000.000W", "SOUTH POLE W180"),
    })
with open(sys.argv[1], "wb") as out:
    for index in range(1, 501):
        number, lat, lon, name = records.get(
            index, ("%03d" % index, "0000.000N", "00000.000W", ""))
        line = "%-3s,%-9s,%-10s,%-18s\r\n" % (number, lat, lon, name)
        out.write(line.encode("latin-1"))
PY
}

# run ARGUMENT...: terno-gpx in $WORK; sets status, out and err.
run() {
    status=0
    (cd "$WORK" && "$GPX" "$@") >"$E2E_DIR/out" 2>"$E2E_DIR/err" </dev/null || status=$?
    out=$(cat "$E2E_DIR/out")
    err=$(cat "$E2E_DIR/err")
}

# Export, validate, import back with and without --replace: the same bytes,
# and the library keeps its lower-case name.
for kind in plain odd; do
    rm -f "$WORK"/*
    library "$WORK/gpswpt.dat" ${kind/plain/}
    cp "$WORK/gpswpt.dat" "$E2E_DIR/before.dat"
    run export -o w.gpx
    [[ $status -eq 0 && -z "$out$err" ]] || fail "$kind: export: status $status: $out $err"
    xmllint --noout --schema "$SCHEMA" "$WORK/w.gpx" 2>"$E2E_DIR/xmllint" ||
        fail "$kind: the export is not valid GPX 1.1: $(cat "$E2E_DIR/xmllint")"
    run export
    cmp -s "$E2E_DIR/out" "$WORK/w.gpx" || fail "$kind: export to stdout and to -o differ"
    for replace in --replace ""; do
        run import $replace w.gpx
        [[ $status -eq 0 ]] || fail "$kind: import $replace: status $status: $err"
        cmp -s "$WORK/gpswpt.dat" "$E2E_DIR/before.dat" ||
            fail "$kind: import $replace changed the library: $(diff <(tr -d '\r' <"$E2E_DIR/before.dat") <(tr -d '\r' <"$WORK/gpswpt.dat"))"
    done
    [[ ! -e "$WORK/GPSWPT.DAT" ]] || fail "$kind: the import made GPSWPT.DAT beside gpswpt.dat"
    # Through gpsbabel's own GPX.
    gpsbabel -i gpx -f "$WORK/w.gpx" -o gpx -F "$WORK/theirs.gpx"
    run import --replace theirs.gpx
    [[ $status -eq 0 ]] || fail "$kind: import of gpsbabel's GPX: status $status: $err"
    cmp -s "$WORK/gpswpt.dat" "$E2E_DIR/before.dat" ||
        fail "$kind: gpsbabel's GPX imported as another library: $(diff <(tr -d '\r' <"$E2E_DIR/before.dat") <(tr -d '\r' <"$WORK/gpswpt.dat"))"
    echo "$kind library: export valid, imported back byte for byte, also through gpsbabel"
done
grep -q '<wpt lat="-90.000000000" lon="-180.000000000">' "$WORK/w.gpx" ||
    fail "the south pole at 180 west is not lat -90, lon -180"

# The normal case stays clean: a waypoint carries its record number only.
rm -f "$WORK"/*
library "$WORK/GPSWPT.DAT"
run export
grep -q 'terno:latitude\|terno:longitude\|terno:number\|<cmt>\|<desc>' "$E2E_DIR/out" &&
    fail "a plain library's export carries more than positions, names and record numbers"
[[ $(grep -c '<wpt ' "$E2E_DIR/out") -eq 7 ]] || fail "not one waypoint per record in use"
grep -q '<wpt lat="-89.999983333" lon="-179.999983333">' "$E2E_DIR/out" ||
    fail "the editor's south-western edge is not lat -89.999983333, lon -179.999983333"

# gpsbabel reads what we wrote: the same names and positions, in order.
gpsbabel -i gpx -f "$E2E_DIR/out" -o unicsv -F "$E2E_DIR/babel.csv"
python3 - "$WORK/GPSWPT.DAT" "$E2E_DIR/babel.csv" <<'PY' || fail "gpsbabel read other waypoints"
import csv, sys
def degrees(field, digits):
    value = int(field[:digits]) + float(field[digits:-1]) / 60
    return -value if field[-1] in "SW" else value
expected = []
for line in open(sys.argv[1], "rb").read().decode("cp437").split("\r\n")[:500]:
    number, lat, lon, name = line.split(",")
    if (lat, lon, name.strip()) != ("0000.000N", "00000.000W", ""):
        lon_degrees = degrees(lon, 3)
        expected.append((round(degrees(lat, 2), 6), round(-180 if lon_degrees == 180 else lon_degrees, 6), name.rstrip()))
got = [(round(float(r["Latitude"]), 6), round(float(r["Longitude"]), 6), r["Name"])
       for r in csv.DictReader(open(sys.argv[2], encoding="utf-8"))]
if got != expected:
    sys.exit("expected %s\ngot      %s" % (expected, got))
PY
echo "gpsbabel reads our names and positions"

# Files from elsewhere, into the plain library: the records they fill.
gpsbabel -i unicsv -f - -o gpx -F "$E2E_DIR/babel11.gpx" <<'CSV'
Latitude,Longitude,Name
-33.856666667,151.215,Sydney Heads
50.637666667,-1.646116667,Needles
CSV
gpsbabel -i unicsv -f - -o gpx,gpxver=1.0 -F "$E2E_DIR/babel10.gpx" <<'CSV'
Latitude,Longitude,Name
89.999983333,-180,Pole
-0.5,0.000016667,Équateur
CSV
gpsbabel -i nmea,date=20010606 -f "$SOURCE/data/nmea/garmin48.log" -x transform,wpt=trk,del \
    -o gpx -F "$E2E_DIR/receiver.gpx" 2>/dev/null
cp "$WORK/GPSWPT.DAT" "$E2E_DIR/plain.dat"
# file|status|what the output holds|a record the library then holds
while IFS='|' read -r file expected_status said record; do
    cp "$E2E_DIR/plain.dat" "$WORK/GPSWPT.DAT"
    run import "$file"
    [[ $status -eq $expected_status ]] || fail "import $file: status $status: $out $err"
    [[ "$out$err" == *"$said"* ]] || fail "import $file does not say \"$said\": $out $err"
    if [[ $expected_status -eq 0 ]]; then
        grep -q "^$record" <(iconv -f cp437 -t utf-8 "$WORK/GPSWPT.DAT") ||
            fail "import $file: the library has no record $record"
    else
        cmp -s "$WORK/GPSWPT.DAT" "$E2E_DIR/plain.dat" || fail "the refused $file changed the library"
        [[ "$err" == *"GPSWPT.DAT is unchanged."* ]] || fail "import $file: $err"
    fi
    echo "import $file: status $status"
done <<TABLE
$E2E_DIR/babel11.gpx|0|003 Sydney Heads|003,3351.400S,15112.900E,Sydney Heads
$E2E_DIR/babel11.gpx|0|2 points|004,5038.260N,00138.767W,Needles
$E2E_DIR/babel10.gpx|0|003 Pole: 8959.999N 18000.000W -> 8959.999N 17959.999W|003,8959.999N,17959.999W,Pole
$E2E_DIR/babel10.gpx|0|004 Équateur|004,0030.000S,00000.001E,Équateur
$E2E_DIR/receiver.gpx|0|009 WPT007|009,4527.458S,16709.165E,WPT007
$FIXTURES/elsewhere.gpx|0|"A name of thirty characters." -> "A name of thirty c"|006,1220.741S,17959.999E,A name of thirty c
$FIXTURES/elsewhere.gpx|0|006 A name of thirty c: 1220.741S 18000.000E -> 1220.741S 17959.999E|006,
$FIXTURES/elsewhere.gpx|0|"⚓ Pole 🧭" -> "? Pole ?"|005,8959.999N,17959.999W,? Pole ?
$FIXTURES/elsewhere.gpx|0|"Straße "Null", Insel" -> "Straße  Null   Ins"|004,0000.000N,00000.000W,Straße  Null   Ins
$FIXTURES/elsewhere.gpx|0|003 Café Ébène|007,3348.000S,15118.000E,Heads
$FIXTURES/elsewhere.gpx|0|route point "Café Ébène" on line 17: the same as the waypoint on line 8|003,3351.400S,15112.900E,Café Ébène
$FIXTURES/elsewhere.gpx|0|track "Tuesday" on line 20 (2 points): the library holds waypoints, not tracks|003,
$FIXTURES/not_xml.gpx|1|cannot read $FIXTURES/not_xml.gpx: not XML: Start-end tags mismatch at line 4, column|
$FIXTURES/not_gpx.gpx|1|not a GPX 1.1 file: its root element is <gpx> in http://www.topografix.com/GPX/2/0|
$FIXTURES/no_latitude.gpx|1|waypoint "Nowhere" on line 5 has no latitude|
$FIXTURES/bad_longitude.gpx|1|waypoint "Too far east" on line 4 has the longitude "180.5", not a number from -180 to 180|
$E2E_DIR/missing.gpx|1|cannot read $E2E_DIR/missing.gpx: No such file or directory|
TABLE

# The same file twice: the second import finds every point in its record
# and leaves the library as the first did.
while IFS='|' read -r file count said; do
    cp "$E2E_DIR/plain.dat" "$WORK/GPSWPT.DAT"
    run import "$file"
    cp "$WORK/GPSWPT.DAT" "$E2E_DIR/once.dat"
    run import "$file"
    [[ $status -eq 0 ]] || fail "import $file again: status $status: $out $err"
    cmp -s "$WORK/GPSWPT.DAT" "$E2E_DIR/once.dat" ||
        fail "import $file again changed the library: $(diff <(tr -d '\r' <"$E2E_DIR/once.dat") <(tr -d '\r' <"$WORK/GPSWPT.DAT"))"
    [[ "$out" == *"0 points of $file imported into GPSWPT.DAT, $count already in it:"* &&
        "$out" == *"$said"* ]] || fail "import $file again does not say \"$said\": $out"
    echo "import $file twice: as once"
done <<TABLE
$E2E_DIR/babel11.gpx|2|waypoint "Needles" on line 10: already in record 004
$FIXTURES/elsewhere.gpx|5|waypoint "Café Ébène" on line 8: already in record 003
TABLE

# expect_library RECORD...: the plain library with these records in place
# ("003,8959.999N,17959.999E,Pole"), compared byte for byte with the library.
expect_library() {
    python3 - "$E2E_DIR/plain.dat" "$E2E_DIR/expected.dat" "$@" <<'PY'
import sys
lines = open(sys.argv[1], "rb").read().split(b"\r\n")
for record in sys.argv[3:]:
    number, lat, lon, name = record.split(",", 3)
    lines[int(number) - 1] = ("%-3s,%-9s,%-10s,%-18s" % (number, lat, lon, name)).encode("cp437")
open(sys.argv[2], "wb").write(b"\r\n".join(lines))
PY
    cmp -s "$WORK/GPSWPT.DAT" "$E2E_DIR/expected.dat" ||
        fail "the library is not as expected: $(diff <(tr -d '\r' <"$E2E_DIR/expected.dat") <(tr -d '\r' <"$WORK/GPSWPT.DAT"))"
}

# no_controls FILE: FILE holds no control character but its line ends.
no_controls() {
    python3 - "$1" <<'PY'
import re, sys
text = open(sys.argv[1], "rb").read()
found = re.search(rb"[\x00-\x09\x0b-\x1f\x7f]|\xc2[\x80-\x9f]", text)
if found:
    sys.exit("a control character at byte %d: %r" % (found.start(), text[max(0, found.start() - 20):found.end() + 20]))
PY
}

# Names and values that would drive the terminal are shown quoted, in the
# report, its warnings and the errors; the library holds them as blanks.
python3 - "$E2E_DIR" <<'PY'
import sys
head = '<?xml version="1.0"?>\n%s<gpx version="1.1" creator="t" xmlns="%s">\n'
gpx = "http://www.topografix.com/GPX/1/1"
laughs = ('<!DOCTYPE gpx [<!ENTITY lol "lol"><!ENTITY lol1 "&lol;&lol;&lol;&lol;&lol;&lol;">'
          '<!ENTITY lol9 "&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;">]>\n')
files = {
    "hostile.gpx": ("", gpx,
        '<wpt lat="1" lon="1"><name>\x1b]0;owned\x07Title</name></wpt>\n'
        '<wpt lat="2" lon="2"><name>\x1b[2JClear</name></wpt>\n'
        '<wpt lat="3" lon="3"><name>\u009b2JC1</name></wpt>\n'
        '<rte><rtept lat="1" lon="1"><name>\x1b]0;owned\x07Title</name></rtept></rte>\n'
        '<trk><name>\x1b]2;track\x07</name></trk>\n'),
    "hostile_error.gpx": ("", gpx, '<wpt lon="1"><name>\x1b]0;owned\x07\x1b[2J</name></wpt>\n'),
    "hostile_namespace.gpx": ("", "urn:\x1b]0;owned\x07", ""),
    "nul.gpx": ("", gpx, '<wpt lat="1" lon="1"><name>A\0B</name></wpt>\n'),
    "laughs.gpx": (laughs, gpx, '<wpt lat="1" lon="1"><name>&lol9;</name></wpt>\n'),
}
for name, (doctype, namespace, body) in files.items():
    with open(sys.argv[1] + "/" + name, "w", encoding="utf-8") as out:
        out.write(head % (doctype, namespace) + body + "</gpx>\n")
PY
cp "$E2E_DIR/plain.dat" "$WORK/GPSWPT.DAT"
run import "$E2E_DIR/hostile.gpx"
[[ $status -eq 0 ]] || fail "hostile names: status $status: $err"
no_controls "$E2E_DIR/out" || fail "the report echoes control characters"
for said in '"\x1b]0;owned\x07Title" -> "]0;owned Title"' '"\x1b[2JClear" -> "[2JClear"' \
    '"\u009b2JC1" -> "2JC1"' 'route point "\x1b]0;owned\x07Title" on line 6' 'track "\x1b]2;track\x07"'; do
    [[ "$out" == *"$said"* ]] || fail "the report does not say $said: $out"
done
expect_library "003,0100.000N,00100.000E,]0;owned Title" "004,0200.000N,00200.000E,[2JClear" \
    "005,0300.000N,00300.000E,2JC1"
for file in hostile_error hostile_namespace; do
    cp "$E2E_DIR/plain.dat" "$WORK/GPSWPT.DAT"
    run import "$E2E_DIR/$file.gpx"
    [[ $status -eq 1 ]] || fail "$file: status $status: $out $err"
    no_controls "$E2E_DIR/err" || fail "$file: the error echoes control characters"
    [[ "$err" == *'\x1b]0;owned\x07'* ]] || fail "$file: the error does not quote the name: $err"
    expect_library
done
# What XML does not allow, and the entities that are never expanded.
while IFS='|' read -r file said; do
    cp "$E2E_DIR/plain.dat" "$WORK/GPSWPT.DAT"
    run import "$E2E_DIR/$file"
    [[ $status -eq 1 && "$err" == *"$said"* ]] || fail "$file: status $status: $err"
    expect_library
done <<'TABLE'
nul.gpx|not XML: a NUL byte at line 3, column 29, which XML does not allow
laughs.gpx|waypoint on line 4 has the undefined entity &lol9; in its name
TABLE
# On a real terminal: the title stays and nothing is cleared.
cp "$E2E_DIR/plain.dat" "$WORK/GPSWPT.DAT"
start_pane "sh -c '\"$GPX\" import ../hostile.gpx; echo \"exit status \$?\"; exec sleep 600'"
wait_for "exit status 0"
[[ "$(tm display -p -t e2e '#{pane_title}')" != owned ]] || fail "a name retitled the terminal"
[[ "$(screen)" == *"3 points of ../hostile.gpx imported into GPSWPT.DAT:"* ]] ||
    fail "a name cleared the terminal"
echo "names that would drive the terminal are shown quoted"

# One point more than the free records: nothing changes.
python3 - "$E2E_DIR/many.gpx" <<'PY'
import sys
with open(sys.argv[1], "w") as out:
    out.write('<gpx version="1.1" creator="t" xmlns="http://www.topografix.com/GPX/1/1">\n')
    for n in range(494):
        out.write('<wpt lat="%.4f" lon="1"><name>P%d</name></wpt>\n' % (n / 10, n))
    out.write("</gpx>\n")
PY
cp "$E2E_DIR/plain.dat" "$WORK/GPSWPT.DAT"
run import "$E2E_DIR/many.gpx"
[[ $status -eq 1 && "$err" == *"494 points need a free record and the library has 493 free records"* ]] ||
    fail "too many points: status $status: $err"
cmp -s "$WORK/GPSWPT.DAT" "$E2E_DIR/plain.dat" || fail "too many points changed the library"
run import --replace "$E2E_DIR/many.gpx"
[[ $status -eq 0 && "$out" == *"494 P493"* ]] || fail "--replace: status $status: $err"
echo "too many points refused; with --replace they fit"

# A file far larger than any library's GPX is refused unread: its 200 MB (a
# sparse file) take no memory.
cp "$E2E_DIR/plain.dat" "$WORK/GPSWPT.DAT"
printf '<gpx xmlns="http://www.topografix.com/GPX/1/1">' >"$E2E_DIR/huge.gpx"
truncate -s 200M "$E2E_DIR/huge.gpx"
peak_kb=$(cd "$WORK" && python3 -c '
import resource, subprocess, sys
status = subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=open("../err", "w")).returncode
print(status, resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)' "$GPX" import ../huge.gpx)
err=$(cat "$E2E_DIR/err")
[[ "$peak_kb" == "1 "* && "$err" == *"huge.gpx: it is larger than 16 MiB, the most terno-gpx reads"* ]] ||
    fail "a 200 MB file: $peak_kb: $err"
((${peak_kb#1 } < 32768)) || fail "a 200 MB file took ${peak_kb#1 } kB to refuse"
expect_library
echo "a 200 MB file is refused unread, in ${peak_kb#1 } kB"

# The library open in an editor: the same lock, on the file beside it,
# refused, unchanged.
cp "$E2E_DIR/plain.dat" "$WORK/GPSWPT.DAT"
flock "$WORK/.gpswpt.dat.lock" sleep 30 &
holder=$!
wait_until python3 -c '
import fcntl, sys
f = open(sys.argv[1])
try:
    fcntl.flock(f, fcntl.LOCK_EX | fcntl.LOCK_NB)
    sys.exit(1)
except BlockingIOError:
    pass' "$WORK/.gpswpt.dat.lock"
run import "$FIXTURES/elsewhere.gpx"
kill "$holder"
wait "$holder" 2>/dev/null || true
[[ $status -eq 1 && "$err" == *"GPSWPT.DAT is being edited elsewhere."* ]] ||
    fail "a locked library: status $status: $err"
cmp -s "$WORK/GPSWPT.DAT" "$E2E_DIR/plain.dat" || fail "the import changed a locked library"
echo "a library being edited is refused"

# A named library, by its path or by its directory; export of a short one.
mkdir -p "$WORK/voyage"
cp "$E2E_DIR/plain.dat" "$WORK/voyage/Solent.dat"
run import "$FIXTURES/elsewhere.gpx" voyage/Solent.dat
[[ $status -eq 0 && "$out" == *"SOLENT.DAT saved."* ]] || fail "a named library: $status: $out $err"
grep -q "^007,3348.000S,15118.000E,Heads" "$WORK/voyage/Solent.dat" || fail "voyage/Solent.dat not filled"
cp "$E2E_DIR/plain.dat" "$WORK/voyage/gpswpt.dat"
run export voyage -o voyage/w.gpx
[[ $status -eq 0 && $(grep -c '<wpt ' "$WORK/voyage/w.gpx") -eq 7 ]] || fail "export voyage: $err"
head -c 450 "$E2E_DIR/plain.dat" >"$WORK/voyage/short.dat"
run export voyage/short.dat -o voyage/w.gpx
[[ $status -eq 1 && "$err" == "terno-gpx: SHORT.DAT holds only 10 of its 500 waypoints." ]] ||
    fail "export of a short library: status $status: $err"
[[ $(grep -c '<wpt ' "$WORK/voyage/w.gpx") -eq 7 ]] || fail "a failed export touched its FILE"
echo "named libraries"

# Bad usage: status 2, one line pointing to --help, nothing written.
while IFS= read -r arguments; do
    # shellcheck disable=SC2086
    run $arguments
    [[ $status -eq 2 && -z "$out" && "$err" == "terno-gpx: "*"Try 'terno-gpx --help'." ]] ||
        fail "terno-gpx $arguments: status $status, \"$err\""
done <<'TABLE'

import
export -o
export a b
export --replace
import --bogus w.gpx
import a.gpx b c
TABLE
echo "bad usage refused"

# A disk with room for the library but not for its new copy: the save's
# own reason, nothing changed. Only root may mount the small tmpfs.
FULL="$E2E_DIR/full"
mkdir -p "$FULL"
if ((EUID == 0)) && mount -t tmpfs -o size=32k tmpfs "$FULL" 2>/dev/null; then
    cp "$E2E_DIR/plain.dat" "$FULL/GPSWPT.DAT"
    run import "$FIXTURES/elsewhere.gpx" "$FULL"
    cmp -s "$FULL/GPSWPT.DAT" "$E2E_DIR/plain.dat" || { umount "$FULL"; fail "the full disk's library changed"; }
    leftovers=$(LC_ALL=C ls -A "$FULL" | tr '\n' ' ')
    umount "$FULL"
    [[ $status -eq 1 && "$err" == *"GPSWPT.DAT"*"No space left on device"* ]] ||
        fail "a full disk: status $status: $err"
    # The lock file, empty, took no room.
    [[ "$leftovers" == ".gpswpt.dat.lock GPSWPT.DAT " ]] ||
        fail "a full disk kept more than the library and its lock file: $leftovers"
    echo "a full disk is refused"
else
    echo "the full disk skipped: a small tmpfs needs root and a mount"
fi

# A directory that refuses new files: the save's own reason, nothing changed.
PROTECTED="$E2E_DIR/protected"
mkdir -p "$PROTECTED"
if ((EUID == 0)); then
    if ! mount -t tmpfs -o size=256k tmpfs "$PROTECTED" 2>/dev/null; then
        echo "PASS (the read-only directory skipped: cannot mount a tmpfs here)"
        exit 0
    fi
    trap 'umount "$PROTECTED" 2>/dev/null; e2e_cleanup' EXIT
    cp "$E2E_DIR/plain.dat" "$PROTECTED/GPSWPT.DAT"
    mount -o remount,ro "$PROTECTED"
else
    cp "$E2E_DIR/plain.dat" "$PROTECTED/GPSWPT.DAT"
    chmod a-w "$PROTECTED"
fi
run import "$FIXTURES/elsewhere.gpx" "$PROTECTED"
[[ $status -eq 1 && "$err" == *"cannot open GPSWPT.DAT"*"Read-only file system"* ||
    $status -eq 1 && "$err" == *"cannot open GPSWPT.DAT"*"Permission denied"* ]] ||
    fail "an unwritable directory: status $status: $err"
cmp -s "$PROTECTED/GPSWPT.DAT" "$E2E_DIR/plain.dat" || fail "the unwritable library changed"
echo "PASS"
