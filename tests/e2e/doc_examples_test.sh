# Every example of the README (its ```sh blocks) and of the manual pages
# (their .EX blocks) typed as printed, as a user would, on a machine without
# a receiver: each runs in a terminal and does what its text says. An example
# this test does not know fails it, so that none is added untried.
# Usage: doc_examples_test.sh BUILD            the source tree's pages
#        doc_examples_test.sh BIN installed   the pages installed beside BIN
# The first runs the examples with BUILD first on the PATH and the logs of
# /usr/share/terno/nmea taken from the source tree's data/nmea; the second
# (run by deb_package_test once the package is in) types them as printed,
# with the installed programs, leaving out the source tree's own (make ...).
source "$(dirname "$0")/lib.sh"

SOURCE=$(cd "$(dirname "$0")/../.." && pwd)
INSTALLED=0
[[ ${2:-} == installed ]] && INSTALLED=1
# The README's commands run at the top of the source tree, after make build;
# the manual's with the programs on the PATH, as after make install.
mkdir -p "$E2E_DIR/home" "$E2E_DIR/tmp"

stop_example() {
    local pid
    pid=$(pane_pid 2>/dev/null) || return 0
    pkill -s "$pid" 2>/dev/null || true
}
CUPS_DIR="$E2E_DIR/cups"
trap 'stop_example; [[ ! -d $CUPS_DIR ]] || bash "$CUPSD" stop "$CUPS_DIR"; e2e_cleanup' EXIT

# cups_queue NAME: a cupsd of the test's own with the raw queue NAME, its
# server in CUPS_SERVER; fails, saying why, where cupsd cannot run.
cups_queue() {
    local why
    mkdir -p "$CUPS_DIR"
    why=$(bash "$CUPSD" start "$CUPS_DIR") || fail "a CUPS example needs a cupsd: $why"
    bash "$CUPSD" queue "$CUPS_DIR" "$1"
    CUPS_SERVER="$CUPS_DIR/cups.sock"
}

# blocks FILE: every example of FILE, NUL-separated, as it would be typed.
blocks() {
    case $1 in
        *.md) awk '/^```sh$/ { on = 1; next } /^```$/ && on { on = 0; printf "%c", 0; next }
                   on { print }' "$1" ;;
        *) awk '/^\.EX$/ { on = 1; next } /^\.EE$/ { on = 0; printf "%c", 0; next }
                on { gsub(/\\-/, "-"); gsub(/\\\\/, "\\"); print }' "$1" ;;
    esac
}

# run_example DIRECTORY TEXT: TEXT as a script in DIRECTORY, stopping at a
# line that fails, and its status printed after it. A command sent to the
# background is given the moment a user typing the next line would give it,
# so that what it prints comes before the next program takes the screen.
run_example() {
    local script="$E2E_DIR/example.sh" line
    {
        echo "cd '$1'"
        echo "export HOME='$E2E_DIR/home' PATH='$BUILD:$PATH' TMPDIR='$E2E_DIR/tmp'"
        [[ -z ${CUPS_SERVER:-} ]] || echo "export CUPS_SERVER='$CUPS_SERVER'"
        echo "set -e"
        while IFS= read -r line; do
            printf '%s\n' "$line"
            [[ $line == *"&" || $line == *"& "*"#"* ]] && echo "sleep 0.5"
        done <<<"$(as_run "$2")"
    } >"$script"
    start_pane "bash '$script'; echo \"example exit status \$?\"; exec sleep 600"
}

# as_run TEXT: TEXT as this run types it: in the source tree, the installed
# logs are those of data/nmea.
as_run() {
    if ((INSTALLED)); then
        printf '%s' "$1"
    else
        printf '%s' "${1//\/usr\/share\/terno\/nmea\//$SOURCE/data/nmea/}"
    fi
}

fresh_dir() {
    local dir
    dir=$(mktemp -d "$E2E_DIR/dir.XXXX")
    printf '%s' "$dir"
}

# A directory like the top of the source tree, after make build.
fresh_tree() {
    local dir
    dir=$(fresh_dir)
    ln -s "$BUILD" "$dir/build"
    ln -s "$SOURCE/data" "$dir/data"
    printf '%s' "$dir"
}

# where FILE: where the example of FILE runs: the README's at the top of a
# source tree, the manuals' in a directory of their own; once installed,
# every one in a directory of its own.
where() {
    if [[ $1 == *.md ]] && ((!INSTALLED)); then fresh_tree; else fresh_dir; fi
}

link_serves_sentences() {
    wait_until test -L "$1"
    python3 - "$1" <<'PY' || fail "$1 sends no sentence"
import os, select, sys, time
fd = os.open(sys.argv[1], os.O_RDONLY | os.O_NOCTTY)
seen, end = b"", time.monotonic() + 10
while b"$" not in seen or b"\n" not in seen.split(b"$", 1)[1]:
    left = end - time.monotonic()
    if left <= 0 or not select.select([fd], [], [], left)[0]:
        sys.exit(1)
    seen += os.read(fd, 256)
PY
}

tried=0 left=0
try_example() {
    local file=$1 text=$2 first dir
    first=${text%%$'\n'*}
    if ((INSTALLED)) && [[ $first == "make "* ]]; then
        left=$((left + 1))
        return 0
    fi
    tried=$((tried + 1))
    case $first in
        "make deb"*)
            # deb_package_test builds, installs and purges the package as
            # root (apt-get install -y for sudo apt install).
            [[ $text == $'make deb\nsudo apt install ./build/terno_*.deb\n' ]] ||
                fail "the install example is not the one deb_package_test runs: $text"
            ;;
        "terno-demo"*)
            dir=$(where "$file")
            run_example "$dir" "$text"
            monitor_shows_data 1
            monitor_shows_data 2
            send Escape
            wait_for "example exit status 0"
            if [[ $text == *"--dir voyage"* ]]; then
                [[ -f $dir/voyage/GPSWPT.DAT ]] || fail "--dir voyage kept no library"
            fi
            [[ -z $(ls -A "$E2E_DIR/tmp") ]] || fail "the demo left $(ls -A "$E2E_DIR/tmp")"
            ;;
        "make demo"*)
            # The other line of the quick start, make test, is what runs this test.
            run_example "$SOURCE" "BUILD_DIR='$BUILD' make demo"
            monitor_shows_data 1
            monitor_shows_data 2
            send Escape
            wait_for "example exit status 0"
            ;;
        "TERNO_COM1=/dev/serial/by-id/"* | "TERNO_COM1=/dev/ttyUSB0 "* | "TERNO_COM1=/dev/ttyUSB0@"*)
            # No such receiver here: terno starts and its port screen says why.
            run_example "$(where "$file")" "$text"
            main_menu_is_up
            send Enter
            wait_for_at 11 38 " COM1 "
            send Enter
            wait_for "No such file or directory"
            ;;
        *"terno-sim library GPSWPT.DAT"*)
            dir=$(where "$file")
            run_example "$dir" "$text"
            monitor_shows_data 1
            [[ $text == *"com2"* ]] && monitor_shows_data 2
            if [[ $text == *"TERNO_RECORD=voyage.nmea"* ]]; then
                grep -q '^\$' "$dir/voyage.nmea" || fail "voyage.nmea recorded no sentence"
            fi
            ;;
        "TERNO_COM1=udp://:10110 "*)
            run_example "$(where "$file")" "$text"
            main_menu_is_up
            send Enter
            wait_for_at 11 38 " COM1 "
            send Enter
            wait_for_at 5 18 "Esc to Main Menu"
            # A multiplexer on this machine, broadcasting a position a second.
            python3 -c '
import socket, time
sender = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
sender.setsockopt(socket.SOL_SOCKET, socket.SO_BROADCAST, 1)
line = b"$GPGLL,5038.281,N,00138.715,W,120000,A*37\r\n"
for _ in range(10):
    sender.sendto(line * 2, ("127.255.255.255", 10110))
    time.sleep(0.3)
' &
            wait_for "50°38.281'N"
            wait
            ;;
        "TERNO_COM1=gpsd://localhost "*)
            # A gpsd of this machine's, or the reason there is none.
            run_example "$(where "$file")" "$text"
            main_menu_is_up
            send Enter
            wait_for_at 11 38 " COM1 "
            send Enter
            wait_until eval 'screen | grep -q -e "Esc to Main Menu" -e "The attempt to open COM1 failed."'
            ;;
        "mkdir voyage && cd voyage"*)
            run_example "$(fresh_dir)" "$text"
            wait_for_at 4 29 "CREATE LIBRARY UTILITY"
            send Enter
            wait_for_at 5 31 "Edit Waypoint Library"
            send Escape
            main_menu_is_up
            send Down Enter
            wait_for_at 12 18 "001   0000.000N   00000.000W"
            ;;
        "terno-sim replay "*)
            dir=$(fresh_dir)
            run_example "$dir" "$text"
            link_serves_sentences "$dir/com2"
            ;;
        "terno-sim voyage --route "*)
            dir=$(fresh_dir)
            "$SIM" library "$dir/GPSWPT.DAT"
            run_example "$dir" "$text"
            wait_for "sailing: 003 HURST NARROWS; 007 COWES ROADS; 012 NO MANS LAND FORT;"
            ;;
        "terno-sim voyage --link com1 &"*)
            # The text before it asks for a directory that holds a library.
            dir=$(fresh_dir)
            "$SIM" library "$dir/GPSWPT.DAT"
            run_example "$dir" "$text"
            monitor_shows_data 1
            ;;
        "lpstat -p -d"* | "TERNO_LPT1=cups:Office "*)
            # The queue Office of a cupsd of the test's own takes the list.
            dir=$(where "$file")
            "$SIM" library "$dir/GPSWPT.DAT"
            cups_queue Office
            run_example "$dir" "$text"
            print_sample_list
            wait_until [ -e "$CUPS_DIR/jobs/job-1" ]
            grep -q "NEEDLES FAIRWAY" "$CUPS_DIR/jobs/job-1" || fail "the list did not reach Office"
            stop_example
            bash "$CUPSD" stop "$CUPS_DIR"
            rm -rf "$CUPS_DIR"
            unset CUPS_SERVER
            ;;
        "terno-gpx export > w.gpx && gpsbabel "* | "build/terno-gpx export > w.gpx && gpsbabel "*)
            # Its text asks for a directory that holds a library.
            dir=$(where "$file")
            "$SIM" library "$dir/GPSWPT.DAT"
            run_example "$dir" "$text"
            # gpsbabel's CSV squeezes the blanks out of names.
            wait_for "50.63667, -1.64833, NEEDLESFAIRWAY"
            wait_for "50.65000, -1.91500, POOLEFAIRWAY"
            wait_for "example exit status 0"
            ;;
        "terno-gpx import plotter.gpx"* | "build/terno-gpx import plotter.gpx"*)
            # A planner's file, with a route and a track.
            dir=$(where "$file")
            "$SIM" library "$dir/GPSWPT.DAT"
            cp "$SOURCE/tests/fixtures/gpx/elsewhere.gpx" "$dir/plotter.gpx"
            run_example "$dir" "$text"
            wait_for "GPSWPT.DAT saved."
            wait_for "example exit status 0"
            grep -q "^014,3351.400S,15112.900E," "$dir/GPSWPT.DAT" ||
                fail "the plotter's first waypoint is not in record 014"
            ;;
        "terno-gpx export -o backup.gpx"* | "build/terno-gpx export -o backup.gpx"*)
            dir=$(where "$file")
            "$SIM" library "$dir/GPSWPT.DAT"
            cp "$dir/GPSWPT.DAT" "$E2E_DIR/library-before"
            run_example "$dir" "$text"
            wait_for "example exit status 0"
            cmp -s "$dir/GPSWPT.DAT" "$E2E_DIR/library-before" ||
                fail "the library did not come back from backup.gpx as it was"
            ;;
        "terno-gpx receive udp://:10110 -o plotter.gpx"* | "build/terno-gpx receive udp://:10110 -o plotter.gpx"*)
            # A plotter on this machine broadcasting its transfer, then Ctrl+C.
            dir=$(where "$file")
            run_example "$dir" "$text"
            wait_for "receiving on COM1 (udp://:10110)"
            python3 -c '
import socket, sys, time
sender = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
sender.setsockopt(socket.SOL_SOCKET, socket.SO_BROADCAST, 1)
transfer = open(sys.argv[1], "rb").read()
for _ in range(10):
    sender.sendto(transfer, ("127.255.255.255", 10110))
    time.sleep(0.3)
' "$SOURCE/tests/e2e/fixtures/plotter_transfer.nmea" &
            wait_for "5 waypoints, 2 routes, 0 refused"
            wait
            send C-c
            wait_for "example exit status 0"
            grep -q "<name>NAB TOWER &amp; &lt;BELL&gt;</name>" "$dir/plotter.gpx" ||
                fail "plotter.gpx does not hold the plotter's waypoints"
            ;;
        *)
            fail "$file has an example this test does not know: $first"
            ;;
    esac
    stop_example
}

# The pages: the source tree's, or those installed under BIN's prefix, one
# for each of the source tree's.
pages=("$SOURCE/README.md" "$SOURCE"/man/*.1)
if ((INSTALLED)); then
    prefix=$(dirname "$BUILD")
    mkdir -p "$E2E_DIR/man"
    installed_pages=("$prefix/share/doc/terno/README.md")
    for page in "$SOURCE"/man/*.1; do
        page=$(basename "$page")
        [[ -f $prefix/share/man/man1/$page.gz ]] || fail "$prefix/share/man/man1/$page.gz is not installed"
        zcat "$prefix/share/man/man1/$page.gz" >"$E2E_DIR/man/$page"
        installed_pages+=("$E2E_DIR/man/$page")
    done
    pages=("${installed_pages[@]}")
fi
[[ -f ${pages[0]} ]] || fail "no ${pages[0]}"

# A table row straight after a paragraph line renders as text: every row of
# the README follows a blank line or another row.
broken=$(awk '/^```/ { code = !code } !code && /^\|/ && previous != "" && previous !~ /^\|/ {
                  print NR ": " $0 } { previous = $0 }' "${pages[0]}")
[[ -z $broken ]] || fail "README.md has a table row after a paragraph: $broken"

for file in "${pages[@]}"; do
    while IFS= read -r -d '' text; do
        try_example "$file" "$text"
    done < <(blocks "$file")
done
((tried >= 8)) || fail "only $tried examples were found"
((left == 0)) || echo "$left of the source tree's own examples are left to its run"
echo "PASS: $tried examples"
