# The two entry points: `make run` and `make test`. Both install what is missing first.
JOBS ?= $(shell nproc)

.PHONY: deps run test configure-release build-debug bench clean

deps:
	@bash scripts/install-deps.sh

configure-release: deps
	@cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELDO_BENCH=ON >/dev/null

run: configure-release
	@cmake --build build -j $(JOBS) --target keldo
	./build/keldo $(ARGS)

build-debug: deps
	@cmake -S . -B build-debug -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKELDO_SANITIZE=ON -DKELDO_BENCH=OFF >/dev/null
	@cmake --build build-debug -j $(JOBS)

test: build-debug
	cd build-debug && ctest --output-on-failure -j $(JOBS) --timeout 300

bench: configure-release
	@cmake --build build -j $(JOBS) --target keldo_bench
	./build/keldo_bench

clean:
	rm -rf build build-debug
