# The waypoint upload with TERNO_UPLOAD=nmea on a real terminal (after a
# value terno does not know, which stops it at the start): four
# waypoints of the sample library (the fourth without a name) go to a
# receiver on a pseudo-terminal (COM1) and to a TCP peer (COM2). What each
# got is read back by two NMEA readers of today: pynmea2, which checks every
# checksum, and gpsbabel, whose names and positions must be the library's.
source "$(dirname "$0")/lib.sh"

# A value it does not know stops terno at the start, and says which it takes.
start_terno_with "TERNO_UPLOAD=NMEA"
wait_for "exit status 1"
wait_for 'terno: TERNO_UPLOAD is "NMEA": it takes classic or nmea'

nmea_transfer_screen
send Space Down Space Down Space Down Down Down Down Down Down Down Down Down Down Down
wait_for_at 13 18 "014   0000.000N   00000.000W"
send Space

send F2
wait_for_at 8 18 "Choose the com port that is connected to the GPS"
send Enter
wait_for_at 20 25 "Up Load Completed"
send F2
wait_for_at 8 18 "Choose the com port that is connected to the GPS"
send Down
wait_until eval '[[ "$(colours_at 14 38 6)" == "$BLACK_ON_GREY" ]]'
send Enter
wait_for_at 20 25 "Up Load Completed"

expected=$'waypoint NEEDLES FAIRWAY\nwaypoint BRIDGE BUOY\nwaypoint HURST NARROWS\nwaypoint 014'
for got in "$RECEIVED" "$E2E_DIR/tcp.received"; do
    wait_until eval '[[ $(tr -cd "\n" <"$got" | wc -c) -eq 4 ]]'
    read_back=$("$NMEA_PYTHON" "$NMEA_PEER" "$got") ||
        fail "pynmea2 refused $(basename "$got"): $(cat -A "$got")"
    [[ "$read_back" == "$expected" ]] || fail "pynmea2 read from $(basename "$got"): $read_back"

    gpsbabel -i nmea -f "$got" -o unicsv -F "$E2E_DIR/babel.csv"
    python3 - "$WORK/GPSWPT.DAT" "$E2E_DIR/babel.csv" <<'PY' || fail "gpsbabel read other waypoints"
import csv, sys
def degrees(field, digits):
    value = int(field[:digits]) + float(field[digits:-1]) / 60
    return -value if field[-1] in "SW" else value
records = open(sys.argv[1], "rb").read().decode("cp437").split("\r\n")
expected = []
for index in (1, 2, 3, 14):
    number, lat, lon, name = records[index - 1].split(",")
    expected.append((round(degrees(lat, 2), 6), round(degrees(lon, 3), 6), name.strip() or number))
got = [(round(float(r["Latitude"]), 6), round(float(r["Longitude"]), 6), r["Name"])
       for r in csv.DictReader(open(sys.argv[2], encoding="utf-8"))]
if got != expected:
    sys.exit("expected %s\ngot      %s" % (expected, got))
PY
    echo "$(basename "$got"): pynmea2 and gpsbabel read the four waypoints"
done
echo "PASS"
