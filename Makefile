BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: deps configure build run test bench fuzz clean

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DVELM_BUILD_TESTS=ON >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@$(BUILD)/app/velm-wendrel

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: deps
	@cmake -S . -B $(BUILD)-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELM_BUILD_TESTS=OFF -DVELM_BUILD_BENCH=ON >/dev/null
	@cmake --build $(BUILD)-bench -j $(JOBS) --target velm-bench velm-pane-bench
	@$(BUILD)-bench/bench/velm-bench
	@QT_QPA_PLATFORM=offscreen $(BUILD)-bench/bench/velm-pane-bench

FUZZ_SECONDS ?= 600
fuzz: deps
	@cmake -S . -B $(BUILD)-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DVELM_BUILD_TESTS=OFF -DVELM_BUILD_FUZZ=ON >/dev/null
	@cmake --build $(BUILD)-fuzz -j $(JOBS) --target velm-plan-fuzz
	@mkdir -p $(BUILD)-fuzz/corpus
	@$(BUILD)-fuzz/tests/fuzz/velm-plan-fuzz -max_total_time=$(FUZZ_SECONDS) -rss_limit_mb=2048 \
		$(BUILD)-fuzz/corpus tests/fuzz/seeds

clean:
	@rm -rf $(BUILD) $(BUILD)-bench $(BUILD)-fuzz
