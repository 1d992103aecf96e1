# terno-create's failures once its editor has started: a GPSBAK.DAT that
# ends early, and a save onto a full disk, each end on a screen that names
# the cause; Esc ends the program and the file on the disk is as it was.
source "$(dirname "$0")/lib.sh"

FULL="$WORK/full"
library() {
    for n in $(seq 1 "$1"); do
        printf '%03d,0000.000N,00000.000W,                  \r\n' "$n"
    done
}

library 499 >"$WORK/GPSBAK.DAT"
start_create_twice "$FULL"
wait_for_at 11 10 "GPSBAK.DAT holds only 499 of its 500 waypoints."
expect_text 12 10 "The file was left as it is."
expect_text 15 10 "               ────   Esc to Exit   ────"
[[ "$(text_at 5 31 21)" != "Edit Waypoint Library" ]] || fail "the editor's screen is still shown"
exit_program
[[ "$(md5sum <"$WORK/GPSBAK.DAT")" == "$(library 499 | md5sum)" ]] || fail "GPSBAK.DAT was changed"

# Room for GPSBAK.DAT but not for a second copy of it: a small tmpfs, as root.
mkdir "$FULL"
if ((EUID != 0)) || ! mount -t tmpfs -o size=32k tmpfs "$FULL" 2>/dev/null; then
    echo "PASS (the full disk skipped: a small tmpfs needs root and a mount)"
    exit 0
fi
trap 'umount -l "$FULL" 2>/dev/null; e2e_cleanup' EXIT
library 500 >"$FULL/gpsbak.dat"
second_run
wait_for_at 5 31 "Edit Waypoint Library"
send -l 12
send F2
wait_for_at 11 10 "The attempt to write GPSBAK.DAT failed."
expect_text 12 10 "No space left on device."
expect_text 13 10 "GPSBAK.DAT keeps what was last saved in it."
expect_text 15 10 "               ────   Esc to Exit   ────"
send Escape
wait_for "second exit status 0"
[[ "$(md5sum <"$FULL/gpsbak.dat")" == "$(library 500 | md5sum)" ]] || fail "GPSBAK.DAT was changed"
# The library keeps its own name; the scratch file went with the program,
# and the lock file, empty, stays.
held=$(LC_ALL=C ls -A "$FULL" | tr '\n' ' ')
[[ "$held" == ".gpsbak.dat.lock gpsbak.dat " ]] || fail "the small disk holds $held"
echo "PASS"
