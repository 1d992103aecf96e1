#!/bin/bash
# A cupsd of a test's own, everything of it under DIR; clients reach it
# through CUPS_SERVER=DIR/cups.sock. Its queues print through a backend of
# its own that leaves each job in DIR/jobs/job-ID, byte for byte as the
# backend gets it.
#
#   private_cupsd.sh start DIR              start it; exit 77, saying why, where it cannot run
#   private_cupsd.sh queue DIR NAME [KIND]  add the enabled queue NAME of KIND:
#       raw   (the default) no driver: the backend gets the job's bytes
#       text  a driver that takes text/plain as it is: the backend gets the
#             job's text, unfiltered
#       pdf   a driver whose printer takes PDF: a text job goes through
#             CUPS's texttopdf, exit 77 where that filter is missing
#   private_cupsd.sh stop DIR               stop it and wait until it is gone
#
# Why a backend of its own: a raw queue has no filters, and CUPS writes a
# file: device from the last filter's output, so a raw job to file: runs
# nothing and completes without writing a byte. The socket backend would do,
# but it comes with Debian's whole cups package.
set -euo pipefail

command=${1:?usage: $0 start|queue|stop DIR [NAME [KIND]]}
dir=$(cd "${2:?usage: $0 start|queue|stop DIR [NAME [KIND]]}" && pwd)
export CUPS_SERVER="$dir/cups.sock"

start() {
    local tool
    for tool in cupsd lpadmin; do
        command -v "$tool" >/dev/null || PATH=$PATH:/usr/sbin
        command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }
    done
    [[ -d /usr/lib/cups ]] || { echo "/usr/lib/cups is missing"; exit 77; }
    mkdir -p "$dir"/{root,spool,cache,state,tmp,log,jobs,bin/backend}
    local part
    for part in /usr/lib/cups/*; do
        [[ "$(basename "$part")" == backend ]] || ln -sf "$part" "$dir/bin/"
    done
    # Mode 0700: as root, cupsd runs such a backend as root, not as lp,
    # which could not write in a directory of the test.
    cat >"$dir/bin/backend/capture" <<'BACKEND'
#!/bin/sh
# capture JOB USER TITLE COPIES OPTIONS [FILE]: the job into the directory
# its device URI names (capture:DIR), whole or not at all.
if [ $# -eq 0 ]; then
    echo 'direct capture "Unknown" "Capture"'
    exit 0
fi
to=${DEVICE_URI#capture:}
if [ -n "${6:-}" ]; then cat -- "$6"; else cat; fi >"$to/.job-$1" || exit 1
mv -- "$to/.job-$1" "$to/job-$1"
BACKEND
    chmod 0700 "$dir/bin/backend/capture"
    cat >"$dir/cupsd.conf" <<CONF
Listen $dir/cups.sock
LogLevel info
AccessLogLevel all
WebInterface No
Browsing No
DirtyCleanInterval 0
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
    cat >"$dir/cups-files.conf" <<CONF
ServerRoot $dir/root
RequestRoot $dir/spool
CacheDir $dir/cache
StateDir $dir/state
TempDir $dir/tmp
ServerBin $dir/bin
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
Printcap $dir/printcap
SystemGroup $(id -gn)
CONF
    cupsd -f -c "$dir/cupsd.conf" -s "$dir/cups-files.conf" </dev/null >"$dir/log/cupsd.out" 2>&1 &
    echo $! >"$dir/cupsd.pid"
    local i
    for ((i = 0; i < 100; i++)); do
        [[ -S "$dir/cups.sock" ]] && lpstat -r >/dev/null 2>&1 && return 0
        kill -0 "$(cat "$dir/cupsd.pid")" 2>/dev/null || break
        sleep 0.1
    done
    echo "cupsd does not run here: $(tail -n 3 "$dir/log/cupsd.out" "$dir/log/error_log" 2>/dev/null | tr '\n' ' ')"
    stop
    exit 77
}

# driver FILTER MODEL: a PPD for the capture device, "Capture MODEL", whose
# one filter line is FILTER.
driver() {
    cat <<PPD
*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "CAPTURE.PPD"
*Manufacturer: "Test"
*ModelName: "Capture $2"
*ShortNickName: "Capture $2"
*NickName: "Capture $2"
*Product: "(Capture)"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
$1
*OpenUI *PageSize: PickOne
*DefaultPageSize: A4
*PageSize A4: ""
*CloseUI: *PageSize
*DefaultImageableArea: A4
*ImageableArea A4: "0 0 595 842"
*DefaultPaperDimension: A4
*PaperDimension A4: "595 842"
PPD
}

queue() {
    local name=${3:?usage: $0 queue DIR NAME [KIND]} model
    # CUPS 2.4 warns that raw queues and drivers are deprecated; they are
    # what a test needs.
    case ${4:-raw} in
        raw) model=(-m raw) ;;
        text)
            driver '*cupsFilter: "text/plain 0 -"' text >"$dir/$name.ppd"
            model=(-P "$dir/$name.ppd")
            ;;
        pdf)
            [[ -x /usr/lib/cups/filter/texttopdf ]] || { echo "texttopdf is not installed"; exit 77; }
            driver '*cupsFilter2: "application/pdf application/pdf 0 -"' pdf >"$dir/$name.ppd"
            # cupsd runs a filter as lp, who must reach the filter and the
            # spooled job through a test's directory (0700 as made).
            chmod o+x "$dir"
            model=(-P "$dir/$name.ppd")
            ;;
        *) echo "no queue kind ${4}" >&2; exit 2 ;;
    esac
    lpadmin -p "$name" -E -v "capture:$dir/jobs" "${model[@]}" 2>"$dir/log/lpadmin.err" ||
        { cat "$dir/log/lpadmin.err" >&2; exit 1; }
}

stop() {
    [[ -s "$dir/cupsd.pid" ]] || return 0
    local pid i
    pid=$(cat "$dir/cupsd.pid")
    rm -f "$dir/cupsd.pid"
    # A test may have left it stopped (SIGSTOP), which holds off the TERM.
    kill -CONT "$pid" 2>/dev/null || return 0
    kill "$pid" 2>/dev/null || return 0
    for ((i = 0; i < 100; i++)); do
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
}

case $command in
    start) start ;;
    queue) queue "$@" ;;
    stop) stop ;;
    *) echo "usage: $0 start|queue|stop DIR [NAME [KIND]]" >&2; exit 2 ;;
esac
