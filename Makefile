BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: deps configure build run test asan-build asan monkey bench fuzz clean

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

# The program and its tests under AddressSanitizer, UndefinedBehaviorSanitizer
# and LeakSanitizer.
asan-build: deps
	@cmake -S . -B $(BUILD)-asan -G Ninja -DVELM_BUILD_TESTS=ON -DVELM_SANITIZE=ON >/dev/null
	@cmake --build $(BUILD)-asan -j $(JOBS)

asan: asan-build
	@cd $(BUILD)-asan && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Random input over every screen in the sanitizer build, then a short run of
# the same seed under memcheck in the plain build. PLAN: small, decade or a
# plan file; EVENTS (when set) replays a run's events exactly. The sanitizers
# make the program about five times slower, so an event may take 10 s there
# (2 s as users know it).
SEED ?= 1
MINUTES ?= 1
PLAN ?= small
EVENTS ?= 0
MEMCHECK_EVENTS ?= 150
monkey: asan-build build
	@$(BUILD)-asan/tests/velm-monkey --seed $(SEED) --minutes $(if $(filter 0,$(EVENTS)),$(MINUTES),0) \
		--events $(EVENTS) --plan $(PLAN) --slow-ms 10000 --out $(BUILD)-asan/monkey/$(notdir $(PLAN))-$(SEED)
	@QT_QPA_PLATFORM=offscreen valgrind -q "--soname-synonyms=somalloc=*mimalloc*" --show-mismatched-frees=no --error-exitcode=9 --errors-for-leak-kinds=none \
		--suppressions=tests/sanitizers/valgrind.supp \
		$(BUILD)/tests/velm-monkey --seed $(SEED) --events $(MEMCHECK_EVENTS) --plan $(PLAN) --slow-ms 0 \
		--out $(BUILD)/monkey/memcheck-$(notdir $(PLAN))-$(SEED) >/dev/null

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
	@rm -rf $(BUILD) $(BUILD)-bench $(BUILD)-fuzz $(BUILD)-asan
