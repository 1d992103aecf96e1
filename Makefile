# TERNO: `make build`, `make test`, `make demo`, `make demo-net`, `make install`, `make bench`.
BUILD_DIR ?= build
CMAKE_FLAGS ?=
PREFIX ?= /usr/local
DESTDIR ?=
# The demo's vessel sails this many times faster than life.
DEMO_SPEED ?= 1
# How long `make fuzz` runs each fuzz target.
FUZZ_SECONDS ?= 60

.PHONY: all build test deps format clean demo demo-net install bench

all: build

deps:
	@scripts/install-deps

build: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD_DIR)

test: build
	@ctest --test-dir $(BUILD_DIR) --output-on-failure -j2

demo: build
	@DEMO_SPEED=$(DEMO_SPEED) scripts/demo $(BUILD_DIR)

# The same voyage, read by terno over TCP from terno-sim on a loopback port.
demo-net: build
	@DEMO_SPEED=$(DEMO_SPEED) scripts/demo-net $(BUILD_DIR)

install: build
	@DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR) --prefix "$(PREFIX)"

# The optimised build the tests use, with the Google Benchmark suite added.
bench: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DTERNO_BENCH=ON $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD_DIR) --target terno terno-create terno-sim terno-gpx terno_bench \
		monitor_throughput
	@bench/run.sh $(BUILD_DIR)

# The libFuzzer targets, in a clang build of their own with the sanitizers.
.PHONY: fuzz
fuzz: deps
	@CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DTERNO_FUZZ=ON >/dev/null
	@cmake --build build-fuzz --target fuzzers
	@fuzz/run.sh build-fuzz $(FUZZ_SECONDS)

format:
	@clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	@rm -rf $(BUILD_DIR)
