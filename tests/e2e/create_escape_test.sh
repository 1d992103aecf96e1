# terno-create's ways out before its editor: Esc on the creation screen
# leaves no library and no scratch file; a write-protected directory shows
# the write-protection screen until Enter finds it writable again.
source "$(dirname "$0")/lib.sh"

PROTECTED="$WORK/protected"

start_create_twice "$PROTECTED"
wait_for_at 20 51 "Enter to Create"
send Escape
expect_cleared_exit
[[ ! -e "$WORK/GPSBAK.DAT" ]] || fail "Esc created the library"
[[ ! -e "$WORK/GPTST.DAT" ]] || fail "the scratch file was left behind"

# A directory that refuses files: a read-only tmpfs as root, no write bit otherwise.
mkdir "$PROTECTED"
protect() {
    if ((EUID == 0)); then mount -o remount,ro "$PROTECTED"; else chmod 555 "$PROTECTED"; fi
}
unprotect() {
    if ((EUID == 0)); then mount -o remount,rw "$PROTECTED"; else chmod 755 "$PROTECTED"; fi
}
if ((EUID == 0)); then
    if ! mount -t tmpfs -o size=256k tmpfs "$PROTECTED" 2>/dev/null; then
        echo "PASS (the write-protection screen skipped: cannot mount a tmpfs as root here)"
        exit 0
    fi
    trap 'umount -l "$PROTECTED" 2>/dev/null; e2e_cleanup' EXIT
fi
protect
second_run
wait_for_at 11 10 "Write protect error.  Defeat, then press Enter to start over."
expect_text 13 10 "               ────   Esc to Exit   ────"
send x Enter
sleep 0.3
expect_text 11 10 "Write protect error."
unprotect
send Enter
wait_for_at 20 51 "Enter to Create"
[[ -e "$PROTECTED/GPTST.DAT" ]] || fail "the write test made no scratch file"
send Escape
wait_for "second exit status 0"
[[ ! -e "$PROTECTED/GPTST.DAT" ]] || fail "the scratch file was left behind"
echo "PASS"
