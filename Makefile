# The two front doors: `make run` plays the game, `make test` builds with sanitizers and runs
# every test. `make test-release` runs the same suite on the optimised build a player runs.
# `make bench` runs the benchmarks on an optimised build. `make fuzz` runs every fuzz target for
# FUZZ_S seconds under clang's libFuzzer (FUZZ_JOBS processes at a time).
JOBS ?= $(shell nproc)
BUILD ?= build
FUZZ_S ?= 60
FUZZ_JOBS ?= 1

.PHONY: run test test-release bench fuzz deps release asan clean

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

# Without a display the window tests run under a virtual X server. It is looked for only after
# deps.sh has run, so the first `make test` on a new machine finds the one it installed.
CTEST = xvfb=$$([ -z "$$DISPLAY" ] && command -v xvfb-run >/dev/null 2>&1 && echo "xvfb-run -a"); \
  $$xvfb ctest --output-on-failure -j $(JOBS) --timeout 600

test: asan
	cd $(BUILD)/asan && $(CTEST)

test-release: release
	cmake --build $(BUILD)/release -j $(JOBS)
	cd $(BUILD)/release && $(CTEST)

bench: deps
	cmake -S . -B $(BUILD)/bench -DCMAKE_BUILD_TYPE=Release -DFOGRIM_BENCH=ON >/dev/null
	cmake --build $(BUILD)/bench -j $(JOBS)
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

# New inputs go to $(BUILD)/fuzz/corpus/NAME; fuzz/corpus/NAME, the seeds, is only read. A crash
# leaves its input in $(BUILD)/fuzz/artifacts and stops the run.
FUZZ_TARGETS = $(basename $(notdir $(filter-out fuzz/replay_main.cpp,$(wildcard fuzz/*.cpp))))
fuzz: deps
	@bash scripts/deps.sh fuzz
	CXX=clang++-19 cmake -S . -B $(BUILD)/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFOGRIM_FUZZ=ON -DFOGRIM_TESTS=OFF >/dev/null
	cmake --build $(BUILD)/fuzz -j $(JOBS) $(addprefix --target fuzz_,$(FUZZ_TARGETS))
	@mkdir -p $(BUILD)/fuzz/artifacts
	@set -e; for t in $(FUZZ_TARGETS); do \
	  mkdir -p $(BUILD)/fuzz/corpus/$$t; \
	  echo "fuzz: $$t for $(FUZZ_S) s"; \
	  $(BUILD)/fuzz/fuzz_$$t -max_total_time=$(FUZZ_S) -timeout=10 -rss_limit_mb=4096 \
	    -print_final_stats=1 $$([ $(FUZZ_JOBS) -gt 1 ] && echo -fork=$(FUZZ_JOBS)) \
	    $$([ -f fuzz/$$t.dict ] && echo -dict=fuzz/$$t.dict) \
	    -artifact_prefix=$(BUILD)/fuzz/artifacts/$$t- $(BUILD)/fuzz/corpus/$$t fuzz/corpus/$$t; \
	done

clean:
	rm -rf $(BUILD)
