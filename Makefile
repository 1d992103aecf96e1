# TERNO: `make build`, `make test`, `make demo`, `make install`, `make bench`.
BUILD_DIR ?= build
CMAKE_FLAGS ?=
PREFIX ?= /usr/local
DESTDIR ?=
# The demo's vessel sails this many times faster than life.
DEMO_SPEED ?= 1

.PHONY: all build test deps format clean demo install bench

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

install: build
	@DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR) --prefix "$(PREFIX)"

# A build of its own, optimised.
bench: deps
	@cmake -S . -B build-bench -G Ninja -DTERNO_BENCH=ON -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build build-bench --target terno terno-sim terno_bench monitor_throughput
	@bench/run.sh build-bench

format:
	@clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	@rm -rf $(BUILD_DIR)
