# Front door: make test, make run, make cli, make bench.
JOBS ?= $(shell nproc)
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_DIR ?= $(HOME)/.cache/vyn-ccache
export CCACHE_MAXSIZE ?= 5G
# Share cached objects between checkouts in different folders (paths are made
# relative to the checkout by CCACHE_BASEDIR; debug info keeps the builder's).
export CCACHE_NOHASHDIR ?= 1

CMAKE_COMMON := -G Ninja -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache

.PHONY: all test run cli bench fuzz bootstrap debug release clean

all: release

bootstrap:
	@scripts/bootstrap

debug: bootstrap
	@[ -f build/debug/build.ninja ] || cmake -S . -B build/debug $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=Debug -DVYN_SANITIZE=ON
	cmake --build build/debug -j $(JOBS)

release: bootstrap
	@[ -f build/release/build.ninja ] || cmake -S . -B build/release $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=Release
	cmake --build build/release -j $(JOBS)

test: debug
	cd build/debug && ctest --output-on-failure -j $(JOBS)

cli: release
	@echo "built build/release/bin/vyn"

run: release
	build/release/bin/vynplanner

bench: release
	@found=0; for b in build/release/bin/*_bench; do [ -x "$$b" ] && { found=1; "$$b"; }; done; [ $$found = 1 ] || echo "no benchmarks yet"

# Fuzz targets (libFuzzer, clang) in build/fuzz/bin; run one with e.g.
#   build/fuzz/bin/lom_parser_fuzz fuzz/corpus/lom -max_total_time=600
fuzz:
	@scripts/bootstrap fuzz
	@[ -f build/fuzz/build.ninja ] || CC=clang CXX=clang++ cmake -S . -B build/fuzz $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVYN_FUZZ=ON -DVYN_BUILD_TESTS=OFF
	cmake --build build/fuzz -j $(JOBS) --target vyn_fuzz_targets

clean:
	rm -rf build
