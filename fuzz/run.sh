#!/usr/bin/env bash
# Seeds and runs every fuzz target for SECONDS each, one after the other, and
# fails when any of them finds a crash, undefined behaviour, a leak, a hang of
# more than a second or too much memory. Its inputs are kept in
# BUILD_DIR/fuzz/artifacts/TARGET/.
# usage: fuzz/run.sh BUILD_DIR SECONDS
set -euo pipefail

if [[ $# -ne 2 ]]; then
    echo "usage: fuzz/run.sh BUILD_DIR SECONDS" >&2
    exit 2
fi
build=$(cd "$1" && pwd)
seconds=$2
source_dir=$(cd "$(dirname "$0")/.." && pwd)
work=$build/fuzz

# A run of these targets peaks near 300 MB, most of it AddressSanitizer's
# quarantine of freed memory; one that passes 512 MB has a runaway, and no
# single allocation needs 64 MB.
rss_limit_mb=512
malloc_limit_mb=64

# name, seed directory, longest input. The field reader is given room for a
# field beyond its 17000-character limit, the library room for all 500
# records and more, a GPX file room for the export of a full library.
targets=(
    "fuzz_field_reader_file field_reader 20000"
    "fuzz_field_reader_serial field_reader 20000"
    "fuzz_monitor monitor 4096"
    "fuzz_monitor_tcp monitor 4096"
    "fuzz_library_load library_load 32768"
    "fuzz_gpx_import gpx_import 65536"
    "fuzz_gpx_round_trip library_load 32768"
    "fuzz_transfer_sentences transfer 4096"
)

rm -f "$work/library.dat"
"$build/terno-sim" library "$work/library.dat" >/dev/null
python3 "$source_dir/fuzz/seeds.py" "$work/seeds" "$source_dir/data/nmea" "$work/library.dat"
# The GPX seeds: the library's export and the hand-written file of the tests.
mkdir -p "$work/seeds/gpx_import"
"$build/terno-gpx" export "$work/library.dat" -o "$work/seeds/gpx_import/export.gpx"
cp "$source_dir/tests/fixtures/gpx/"*.gpx "$work/seeds/gpx_import/"
# The transfer's seeds: the receivers' logs, and a plotter's transfer.
rm -rf "$work/seeds/transfer"
cp -r "$work/seeds/monitor" "$work/seeds/transfer"
cp "$source_dir/tests/e2e/fixtures/plotter_transfer.nmea" "$work/seeds/transfer/"

failed=0
for entry in "${targets[@]}"; do
    read -r name seeds max_len <<<"$entry"
    corpus=$work/corpus/$name
    artifacts=$work/artifacts/$name
    log=$work/logs/$name.log
    mkdir -p "$corpus" "$artifacts" "$work/logs"
    started=$work/logs/$name.started
    touch "$started"

    status=0
    UBSAN_OPTIONS=print_stacktrace=1 "$work/$name" \
        -max_total_time="$seconds" -timeout=1 \
        -rss_limit_mb="$rss_limit_mb" -malloc_limit_mb="$malloc_limit_mb" \
        -max_len="$max_len" -artifact_prefix="$artifacts/" -print_final_stats=1 \
        "$corpus" "$work/seeds/$seeds" >"$log" 2>&1 || status=$?

    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n 1)
    found=$(find "$artifacts" -type f -newer "$started" | sort)
    if [[ $status -eq 0 && -z $found ]]; then
        echo "$name: ${runs:-?} executions, ${rate:-?}/s: clean"
        continue
    fi
    failed=1
    if [[ -z $found ]]; then
        echo "$name: ${runs:-?} executions: FAILED (exit $status), see $log"
        continue
    fi
    for artifact in $found; do
        kind=$(basename "$artifact")
        echo "$name: ${runs:-?} executions: FAILED: ${kind%%-*} in $artifact (log $log)"
    done
done
exit "$failed"
