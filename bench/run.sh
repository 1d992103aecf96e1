#!/usr/bin/env bash
# make bench: every benchmark in one table of benchmark, figure and unit.
# Usage: bench/run.sh <build dir>
set -euo pipefail

BUILD=$(cd "${1:?usage: $0 <build dir>}" && pwd)
HERE=$(dirname "$0")
OUT=$(mktemp -d)
trap 'rm -rf "$OUT"' EXIT

"$BUILD/bench/terno_bench" --benchmark_min_time=1 --benchmark_format=json \
    --benchmark_out="$OUT/bench.json" --benchmark_out_format=json >"$OUT/stdout"
"$HERE/idle_cpu.sh" "$BUILD" >"$OUT/idle.tsv"

python3 - "$OUT/bench.json" "$OUT/stdout" "$OUT/idle.tsv" <<'PY'
import json, sys

bench, stdout, idle = sys.argv[1:]
rows = []
for b in json.load(open(bench))["benchmarks"]:
    name = b["name"].split("/")[0]
    if name == "fieldReader":
        rows.append(("field_reader", f"{b['bytes_per_second'] / 1e6:.1f}", "MB/s"))
        rows.append(("field_reader", f"{b['items_per_second'] / 1e6:.2f}", "M fields/s"))
    elif name.startswith("monitorSentences"):
        mode = b["name"].split("/")[1]
        ips = b["items_per_second"]
        rows.append((f"monitor_{mode}", f"{ips:.0f}", "sentences/s"))
        rows.append((f"monitor_{mode}", f"{1e6 / ips:.1f}", "us/sentence"))
for line in open(stdout):
    if line.startswith("peak_memory"):
        _, kb, unit = line.split()
        rows.append(("peak_memory_bench", kb, unit))
for line in open(idle):
    rows.append(tuple(line.rstrip("\n").split("\t")))

print(f"{'benchmark':<26} {'figure':>12}  unit")
for name, figure, unit in rows:
    print(f"{name:<26} {figure:>12}  {unit}")
PY
