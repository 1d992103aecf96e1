# TERNO: `make build`, `make test`, `make demo`, `make install`.
BUILD_DIR ?= build
CMAKE_FLAGS ?=
PREFIX ?= /usr/local
DESTDIR ?=
# The demo's vessel sails this many times faster than life.
DEMO_SPEED ?= 1

.PHONY: all build test deps format clean demo install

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

format:
	@clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	@rm -rf $(BUILD_DIR)
