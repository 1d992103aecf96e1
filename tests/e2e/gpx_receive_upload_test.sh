# terno-gpx receive takes TERNO's own upload, in either form: three
# waypoints of the sample library and then a route through them, uploaded
# from the transfer screen to a recording receiver, are played into the
# pseudo-terminal terno-gpx listens on. The GPX holds the three waypoints at
# their library positions and one route (the classic form sends its set
# three times, TERNO_UPLOAD=nmea once), and imports into a library. The
# classic form names the waypoints by record number, the NMEA form by name.
source "$(dirname "$0")/lib.sh"
GPX="$BUILD/terno-gpx"

sample_library "$WORK/GPSWPT.DAT"
"$GPX" export "$WORK/GPSWPT.DAT" -o "$WORK/library.gpx"

# receive_upload FORM SENTENCES: the upload in FORM, SENTENCES of them, as
# terno-gpx receives it.
receive_upload() {
    local form=$1 count=$2
    start_receiver /dev/null 0.1
    start_terno_with "TERNO_COM1=$RECEIVER TERNO_UPLOAD=$form"
    wait_for_at 9 35 " Monitor GPS "
    send Up Enter
    wait_for_at 13 18 "001   5038.200N   00138.900W   NEEDLES FAIRWAY"
    # Salt Mead, Cowes Roads and Spit Sand Fort.
    send Down Down Down Down Space Down Down Space Down Down Down Space
    wait_for_at 13 18 "010   5046.200N   00105.900W   SPIT SAND FORT"
    send F2
    wait_for_at 8 18 "Choose the com port that is connected to the GPS"
    send Enter
    wait_for_at 20 25 "Up Load Completed"
    send F7
    wait_for_at 8 18 "Choose the com port that is connected to the GPS"
    send Enter
    wait_for_at 9 33 "COMPLETE ROUTE"
    send Enter
    wait_for_at 20 25 "Up Load Completed"
    sentences() { tr '\r' '\n' <"$RECEIVED" | grep -c '^\$GP'; }
    wait_until eval '[[ $(sentences) == '"$count"' ]]'
    leave_program

    cp "$RECEIVED" "$E2E_DIR/upload.nmea"
    stop_receiver
    start_receiver "$E2E_DIR/feed" 0
    "$GPX" receive "$RECEIVER" -o "$WORK/$form.gpx" --seconds 2 2>"$E2E_DIR/receive.err" &
    receive_pid=$!
    wait_until grep -q "receiving on COM1 ($RECEIVER)" "$E2E_DIR/receive.err"
    send_once "$E2E_DIR/upload.nmea"
    ended "$receive_pid" "$E2E_DIR/receive.err"
    [[ $status -eq 0 && "$err" == *"received 3 waypoints, 1 route, 0 refused" ]] ||
        fail "$form receive: status $status, \"$err\""

    # The positions are the library's own, as its export writes them.
    python3 - "$WORK/$form.gpx" "$WORK/library.gpx" "$form" <<'PY' || fail "the GPX is not the $form upload"
import sys
import xml.etree.ElementTree as ET
ns = {"g": "http://www.topografix.com/GPX/1/1", "t": "urn:x-terno:gpx:1"}
received = ET.parse(sys.argv[1]).getroot()
library = ET.parse(sys.argv[2]).getroot()
by_name = sys.argv[3] == "nmea"
at = {}
for w in library.findall("g:wpt", ns):
    record = "%03d" % int(w.find("g:extensions/t:record", ns).text)
    at[record] = (w.find("g:name", ns).text if by_name else record, (w.get("lat"), w.get("lon")))
def points(parent, tag):
    return [(p.find("g:name", ns).text, (p.get("lat"), p.get("lon"))) for p in parent.findall(tag, ns)]
expected = [at[n] for n in ("005", "007", "010")]
assert points(received, "g:wpt") == expected, points(received, "g:wpt")
routes = received.findall("g:rte", ns)
assert len(routes) == 1 and routes[0].find("g:name", ns).text == "01"
assert points(routes[0], "g:rtept") == expected, points(routes[0], "g:rtept")
PY
    stop_receiver
}

receive_upload classic 6
receive_upload nmea 4

# The file goes into a library like any other GPX.
"$GPX" import --replace "$WORK/classic.gpx" "$WORK/NEW.DAT" >"$E2E_DIR/import.out" ||
    fail "the import failed: $(cat "$E2E_DIR/import.out")"
"$GPX" export "$WORK/NEW.DAT" | grep -c '<wpt' | grep -qx 3 || fail "the import did not take the 3 waypoints"
"$GPX" export "$WORK/NEW.DAT" | grep -q '<name>010</name>' || fail "the import lost a name"
echo "PASS"
