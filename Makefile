# The two front doors: `make run` plays the game, `make test` builds with sanitizers and runs
# every test. `make bench` runs the benchmarks on an optimised build.
JOBS ?= $(shell nproc)
BUILD ?= build

.PHONY: run test bench deps release asan clean

deps:
	@bash scripts/deps.sh

release: deps
	cmake -S . -B $(BUILD)/release -DCMAKE_BUILD_TYPE=Release >/dev/null
	cmake --build $(BUILD)/release -j $(JOBS) --target fogrim

run: release
	./$(BUILD)/release/fogrim $(ARGS)

asan: deps
	cmake -S . -B $(BUILD)/asan -DCMAKE_BUILD_TYPE=Debug -DFOGRIM_SANITIZE=ON >/dev/null
	cmake --build $(BUILD)/asan -j $(JOBS)

# Without a display the window test runs under a virtual X server. It is looked for only after
# deps.sh has run, so the first `make test` on a new machine finds the one it installed.
test: asan
	cd $(BUILD)/asan && xvfb=$$([ -z "$$DISPLAY" ] && command -v xvfb-run >/dev/null 2>&1 && echo "xvfb-run -a"); \
	  $$xvfb ctest --output-on-failure -j $(JOBS) --timeout 600

bench: deps
	cmake -S . -B $(BUILD)/bench -DCMAKE_BUILD_TYPE=Release -DFOGRIM_BENCH=ON >/dev/null
	cmake --build $(BUILD)/bench -j $(JOBS)
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf $(BUILD)
