# The two entry points: `make run` and `make test`. Both install what is missing first.
JOBS ?= $(shell nproc)

.PHONY: deps run test configure-release build-debug bench fuzz fuzz-run clean

deps:
	@bash scripts/install-deps.sh

configure-release: deps
	@cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELDO_BENCH=ON -DKELDO_WERROR=ON >/dev/null

run: configure-release
	@cmake --build build -j $(JOBS) --target keldo
	./build/keldo $(ARGS)

build-debug: deps
	@cmake -S . -B build-debug -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKELDO_SANITIZE=ON -DKELDO_BENCH=OFF -DKELDO_WERROR=ON >/dev/null
	@cmake --build build-debug -j $(JOBS)

# The cases run in shards of one process each (see CMakeLists.txt), shuffled with TEST_SEED, which
# is printed so that a failing order can be replayed: `make test TEST_SEED=<seed>`.
TEST_SEED ?= 2

test: build-debug
	@echo "test cases shuffled with seed $(TEST_SEED) (make test TEST_SEED=$(TEST_SEED) replays this order)"
	cd build-debug && GTEST_SHUFFLE=1 GTEST_RANDOM_SEED=$(TEST_SEED) ctest --output-on-failure -j $(JOBS) --timeout 300

bench: configure-release
	@cmake --build build -j $(JOBS) --target keldo_bench
	./build/keldo_bench

# The libFuzzer harnesses of tests/fuzz, built with clang. `make fuzz-run` runs each one for
# FUZZ_SECONDS (or only FUZZER=Name) from the seeds in tests/fuzz/seeds, keeping what it finds
# under build-fuzz/corpus and any crashing input under build-fuzz/crashes.
FUZZ_SECONDS ?= 60
FUZZER ?=

fuzz:
	@bash scripts/install-deps.sh --fuzz
	@cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang \
		-DKELDO_FUZZ=ON -DKELDO_BENCH=OFF -DKELDO_WERROR=OFF >/dev/null
	@cmake --build build-fuzz -j $(JOBS) --target fuzzers

fuzz-run: fuzz
	@set -e; for f in $(if $(FUZZER),$(FUZZER),$(notdir $(wildcard tests/fuzz/seeds/*))); do \
		mkdir -p build-fuzz/corpus/$$f build-fuzz/crashes/$$f; \
		echo "fuzz_$$f: $(FUZZ_SECONDS) s"; \
		./build-fuzz/fuzz_$$f -max_total_time=$(FUZZ_SECONDS) -timeout=10 -rss_limit_mb=2048 \
			-artifact_prefix=build-fuzz/crashes/$$f/ build-fuzz/corpus/$$f tests/fuzz/seeds/$$f; \
	done

clean:
	rm -rf build build-debug build-fuzz
