#!/usr/bin/env bash
# make bench: every benchmark in one table of benchmark, figure, unit and
# target. Exits non-zero when a figure misses its target.
# Usage: bench/run.sh <build dir>
set -euo pipefail

BUILD=$(cd "${1:?usage: $0 <build dir>}" && pwd)
HERE=$(dirname "$0")
OUT=$(mktemp -d)
trap 'rm -rf "$OUT"' EXIT

"$BUILD/bench/terno_bench" --benchmark_min_time=1 --benchmark_format=json \
    --benchmark_out="$OUT/bench.json" --benchmark_out_format=json >"$OUT/stdout"
"$HERE/idle_cpu.sh" "$BUILD" >"$OUT/idle.tsv"
mkdir "$OUT/latency"
TERNO_BENCH_DIR="$OUT/latency" python3 "$HERE/latency.py" "$BUILD/terno" >"$OUT/latency.tsv"

python3 - "$OUT/bench.json" "$OUT/stdout" "$OUT/idle.tsv" "$OUT/latency.tsv" <<'PY'
import json, sys

bench, stdout, idle, latency = sys.argv[1:]
rows = []
for b in json.load(open(bench))["benchmarks"]:
    name = b["name"].split("/")[0]
    if name == "fieldReader":
        rows.append(("field_reader", b["bytes_per_second"] / 1e6, "MB/s"))
        rows.append(("field_reader", b["items_per_second"] / 1e6, "M fields/s"))
    elif name.startswith("monitorSentences"):
        mode = b["name"].split("/")[1]
        ips = b["items_per_second"]
        rows.append((f"monitor_{mode}", ips, "sentences/s"))
        rows.append((f"monitor_{mode}", 1e6 / ips, "us/sentence"))
        rows.append((f"monitor_{mode}_dropped", 100 * b["dropped"], "% at reopens"))
for line in open(stdout):
    if line.startswith("peak_memory"):
        _, kb, unit = line.split()
        rows.append(("peak_memory_bench", float(kb), unit))
for path in (idle, latency):
    for line in open(path):
        name, figure, unit = line.rstrip("\n").split("\t")
        rows.append((name, float(figure), unit))

# (name prefix, unit, test, target text)
TARGETS = [
    ("idle_cpu_", "%", lambda v: v < 0.5, "< 0.5"),
    ("latency_median", "ms", lambda v: v < 2, "< 2"),
    ("latency_p99", "ms", lambda v: v < 10, "< 10"),
    ("monitor_navigation", "sentences/s", lambda v: v >= 100000, ">= 100000"),
    ("monitor_gps", "sentences/s", lambda v: v >= 100000, ">= 100000"),
    ("terminal_bytes", "bytes/sentence", lambda v: v < 200, "< 200"),
    ("peak_memory_", "kB", lambda v: v < 8192, "< 8192"),
]
missed = 0
print(f"{'benchmark':<26} {'figure':>12}  {'unit':<16} {'target':>10}")
for name, figure, unit in rows:
    target, verdict = "", ""
    for prefix, target_unit, test, text in TARGETS:
        if name.startswith(prefix) and unit.startswith(target_unit) and not name.endswith("_dropped"):
            target = text
            if not test(figure):
                verdict = "  MISSED"
                missed += 1
    shown = f"{figure:.2f}" if figure < 100 else f"{figure:.0f}"
    print(f"{name:<26} {shown:>12}  {unit:<16} {target:>10}{verdict}")
sys.exit(1 if missed else 0)
PY
