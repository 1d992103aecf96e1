# Three waypoints of the sample library captured into TERNO.DAT (Alt+F) and
# printed (F3) on LPT1, a file; then, with terno-sim sailing on COM1, the
# monitor's GPS mode prints its data block after the list in the same file.
source "$(dirname "$0")/lib.sh"

sample_library "$WORK/GPSWPT.DAT"
LPT1="$E2E_DIR/lpt1.txt"

(cd "$WORK" && exec "$SIM" voyage --link "$E2E_DIR/com1" >"$E2E_DIR/sim.out") &
SIM_PID=$!
trap 'kill "$SIM_PID" 2>/dev/null; e2e_cleanup' EXIT
wait_until [ -L "$E2E_DIR/com1" ]

start_terno_with "TERNO_COM1=$E2E_DIR/com1 TERNO_LPT1=$LPT1"
wait_for_at 9 35 " Monitor GPS "
send Up Enter
wait_for_at 13 18 "001   5038.200N   00138.900W   NEEDLES FAIRWAY"

# The Bridge buoy, Yarmouth Roads and Gurnard.
send Down Space Down Down Space Down Down Space
wait_for_at 13 18 "006   5046.200N   00118.900W   GURNARD"
expect_colour 10 17 5 "$YELLOW_ON_BLUE"
expect_colour 11 17 5 "$BLACK_ON_GREY"
expect_colour 12 17 5 "$YELLOW_ON_BLUE"
expect_colour 13 17 5 "$BLACK_ON_GREY"

send M-f
wait_for_at 20 26 "FILE TERNO.DAT"
# The capture file is opened under a lower-case name: the one file of that
# name in any case.
captured=$'$GPWPL,5039.600,N,00136.900,W,002\r\n$GPWPL,5042.600,N,00129.800,W,004\r\n$GPWPL,5046.200,N,00118.900,W,006\r\n'
capture_is_expected() {
    local files
    files=$(find "$WORK" -maxdepth 1 -iname terno.dat)
    [[ -n "$files" && "$files" != *$'\n'* ]] &&
        [[ "$(od -An -c "$files")" == "$(printf '%s' "$captured" | od -An -c)" ]]
}
wait_until capture_is_expected
expect_text 20 26 "FILE TERNO.DAT"

send F3
wait_for_at 8 18 "Choose the LPT port that is connected to printer"
expect_colour 11 38 6 "$BLACK_ON_GREY"
send Enter
wait_for_at 20 25 "****************"
printed=$({
    printf '\030\r\n\r\n     WPT #       LATTITUDE       LONGITUDE       NAME\r\n'
    printf '   %s\r\n' "$(printf -- '-%.0s' {1..64})"
    printf '      %s        %s       %s      %-18s\r\n' \
        002 5039.600N 00136.900W "BRIDGE BUOY" \
        004 5042.600N 00129.800W "YARMOUTH ROADS" \
        006 5046.200N 00118.900W GURNARD
} | od -An -c)
[[ "$(od -An -c "$LPT1")" == "$printed" ]] || fail "LPT1 holds $(od -c "$LPT1")"
list_size=$(stat -c %s "$LPT1")

# The monitor in GPS mode, steering for the Bridge buoy: F3 adds its block.
send Escape
open_monitor
[[ "$(text_at 2 4 4)" == PDOP ]] || send F10
wait_for_at 2 4 "PDOP"
wait_for_at 8 29 " 002 "
wait_for_at 9 15 "BRIDGE BUOY"
send F3

# The block as printed, CR LF ended, after the list.
block() { tail -c +$((list_size + 1)) "$LPT1"; }
block_is_complete() { [[ "$(block | grep -c $'^-\{65\}\r$')" == 2 ]]; }
wait_until block_is_complete
[[ "$(block | grep -vc $'\r$')" == 0 ]] || fail "a line of the block has no CR LF: $(block | od -c)"
rule=$(printf -- '-%.0s' {1..65})
patterns=(
    "^$rule\$"
    '^Date   Time   Type of Fix  Latitude   Longitude   COG/Tr  SOG/Kts$'
    "^[0-9]{6} [0-9]{6} GPS          50[34][0-9]\.[0-9]{3}N  001[0-9]{2}\.[0-9]{3}W  [0-9]{3}\.[0-9]   [0-9]{3}\.[0-9]\$"
    '^$'
    '^WptBrg/Tr  WptDist/NM  WCV/Kts  MagVar/Deg  SIV/SIU  PDOP/HDOP$'
    '^[0-9]{3}\.[0-9]      [0-9]{3}\.[0-9]       [0-9]{3}\.[0-9]    [0-9]{2}\.[0-9][EW]       [0-9]{2}   [0-9]{2}  [0-9]\.[0-9]  [0-9]\.[0-9]$'
    '^$'
    '^XTE/NM                 Wpt/Name$'
    '^[0-9]\.[0-9]{2} (Left|Right)OfTrack +002  BRIDGE BUOY$'
    "^$rule\$"
)
mapfile -t lines < <(block | tr -d '\r')
[[ ${#lines[@]} == "${#patterns[@]}" ]] || fail "the block has ${#lines[@]} lines: $(block)"
for i in "${!patterns[@]}"; do
    [[ "${lines[i]}" =~ ${patterns[i]} ]] || fail "line $((i + 1)) of the block is \"${lines[i]}\""
done

leave_program
echo "PASS"
