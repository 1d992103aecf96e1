# TERNO: `make build`, `make test`, `make demo`, `make demo-net`, `make install`, `make deb`,
# `make bench`.
BUILD_DIR ?= build
# The stripped optimised build that `make install` and `make deb` install,
# kept apart from BUILD_DIR's configuration.
RELEASE_DIR ?= build-release
CMAKE_FLAGS ?=
PREFIX ?= /usr/local
DESTDIR ?=
# The demo's vessel sails this many times faster than life.
DEMO_SPEED ?= 1
# How long `make fuzz` runs each fuzz target.
FUZZ_SECONDS ?= 60

.PHONY: all build test deps format clean demo demo-net install deb release demo-programs bench

all: build

deps:
	@scripts/install-deps

build: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD_DIR)

test: build
	@ctest --test-dir $(BUILD_DIR) --output-on-failure -j2

# The demo of the build tree: only the programs it runs are built.
demo-programs: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD_DIR) --target terno terno-sim

demo: demo-programs
	@$(BUILD_DIR)/terno-demo --speed $(DEMO_SPEED)

# The same voyage, read by terno over TCP from terno-sim on a loopback port.
demo-net: demo-programs
	@$(BUILD_DIR)/terno-demo --net --speed $(DEMO_SPEED)

# Debian's compiler and linker flags (hardened), then only what is installed.
release: deps
	@DEB_BUILD_MAINT_OPTIONS=hardening=+all; export DEB_BUILD_MAINT_OPTIONS; \
	CXXFLAGS="$$(dpkg-buildflags --get CXXFLAGS 2>/dev/null) $$(dpkg-buildflags --get CPPFLAGS 2>/dev/null)" \
	LDFLAGS="$$(dpkg-buildflags --get LDFLAGS 2>/dev/null)" \
	cmake -S . -B $(RELEASE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
	@cmake --build $(RELEASE_DIR) --target terno terno-create terno-gpx terno-sim terno_installed_files

install: release
	@DESTDIR="$(DESTDIR)" cmake --install $(RELEASE_DIR) --prefix "$(PREFIX)" --strip

# build/terno_VERSION_ARCH.deb, from the release build.
deb: release
	@rm -f $(RELEASE_DIR)/package/terno_*.deb $(BUILD_DIR)/terno_*.deb
	@cpack --config $(RELEASE_DIR)/CPackConfig.cmake -B $(RELEASE_DIR)/package >/dev/null
	@mkdir -p $(BUILD_DIR)
	@cp $(RELEASE_DIR)/package/terno_*.deb $(BUILD_DIR)/
	@ls $(BUILD_DIR)/terno_*.deb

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
	@rm -rf $(BUILD_DIR) $(RELEASE_DIR)
