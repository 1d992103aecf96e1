# LPT1 on a CUPS queue with a driver, of a cupsd of the test's own: the
# waypoint list is one text/plain job, the lines a file printer gets in
# UTF-8, each character as the screen shows it, without the line printer's
# cancel and carriage returns.
source "$(dirname "$0")/lib.sh"

CUPS_DIR="$E2E_DIR/cups"
start_cupsd "$CUPS_DIR"
trap 'bash "$CUPSD" stop "$CUPS_DIR"; e2e_cleanup' EXIT
bash "$CUPSD" queue "$CUPS_DIR" T text

# The first waypoint's name with a letter and a shade beyond ASCII.
sample_library "$WORK/GPSWPT.DAT"
LC_ALL=C sed -i 's/NEEDLES FAIRWAY/NEEDLES CAF\x90 \xb1\xb1/' "$WORK/GPSWPT.DAT"

# print_on VALUE: the whole list printed on LPT1 = VALUE, and terno left.
print_on() {
    start_terno_with "TERNO_LPT1=$1 CUPS_SERVER=$CUPS_SERVER"
    wait_for_at 9 35 " Monitor GPS "
    send Up Enter
    wait_for_at 13 18 "001   5038.200N   00138.900W   NEEDLES CAFÉ ▒▒"
    send C-s F3
    wait_for_at 8 18 "Choose the LPT port that is connected to printer"
    send Enter
    wait_for_at 20 25 "****************"
    send Escape
    wait_for_at 9 35 " Monitor GPS "
    send Escape
    wait_for "exit status 0"
}

print_on "$E2E_DIR/lpt1.txt"
print_on cups:T
wait_until [ -e "$CUPS_DIR/jobs/job-1" ]

python3 - "$E2E_DIR/lpt1.txt" >"$E2E_DIR/expected.txt" <<'PY'
import sys
paper = open(sys.argv[1], "rb").read()
sys.stdout.buffer.write(paper.replace(b"\x18", b"").replace(b"\r", b"").decode("cp437").encode())
PY
grep -q 'NEEDLES CAFÉ ▒▒' "$E2E_DIR/expected.txt" || fail "the file printer's list lacks the name"
cmp "$CUPS_DIR/jobs/job-1" "$E2E_DIR/expected.txt" ||
    fail "the job is $(head -c 300 "$CUPS_DIR/jobs/job-1" | od -c | head), expected $(head -c 300 "$E2E_DIR/expected.txt" | od -c | head)"
[[ ! -e "$CUPS_DIR/jobs/job-2" ]] || fail "the list made more than one job"
echo "PASS: the list on a text queue is the file printer's lines as UTF-8 text"
