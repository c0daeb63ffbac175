# make run [FILE=doc.pdf]   set up, build and start the program
# make test                 set up, build and run every test (GUI tests under Xvfb)
# make bench                installs the peers the benchmarks compare with, builds and runs every benchmark
# make test-asan            the headless tests again under AddressSanitizer and UndefinedBehaviorSanitizer
# make fuzz [FUZZ_SECONDS=N] [FUZZ_SEED=S]  fuzz the core for N seconds (default 1800) from the seed corpus
BUILD ?= build
JOBS  ?= $(shell nproc)
ASAN_BUILD ?= build-asan
FUZZ_SECONDS ?= 1800
# 0: a new seed each run; CI fixes one, so that its minute takes the same path each time.
FUZZ_SEED ?= 0
# The sanitizer build holds the modules the headless tests and the fuzz targets need.
ASAN_MODULES = platform;core;common;framework;libraries;app;plugin-entry;tests
FUZZ_DIR = $(ASAN_BUILD)/fuzz
# A hang is an input that runs over 10 s; MuPDF's own memory is bounded by the core's limit,
# a single allocation beyond this is ours.
FUZZ_FLAGS = -timeout=10 -rss_limit_mb=2560 -malloc_limit_mb=1024 -max_len=262144 \
             -artifact_prefix=$(FUZZ_DIR)/ -print_final_stats=1 -seed=$(FUZZ_SEED)

.PHONY: setup build run test bench asan-setup test-asan fuzz
setup:
	@bash scripts/setup.sh

build: setup
	@test -f $(BUILD)/build.ninja || cmake -S . -B $(BUILD) -G Ninja
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/bin/VeloxPDF $(FILE)

test: build
	cd $(BUILD) && xvfb-run -a -s "-screen 0 1600x1200x24" ctest --output-on-failure -j $(JOBS)

BENCHES = vpdf_render_bench vpdf_find_bench vx_first_paint_bench vx_page_view_bench
bench:
	@bash scripts/setup.sh --bench
	@test -f $(BUILD)/build.ninja || cmake -S . -B $(BUILD) -G Ninja
	@cmake --build $(BUILD) -j $(JOBS) --target $(BENCHES)
	cd $(BUILD)/bench && for b in $(BENCHES); do xvfb-run -a -s "-screen 0 1600x1200x24" ./$$b || exit 1; done

asan-setup: setup
	@test -f $(ASAN_BUILD)/build.ninja || CC=clang CXX=clang++ cmake -S . -B $(ASAN_BUILD) -G Ninja \
	  -DVX_SANITIZE=ON "-DVX_MODULES=$(ASAN_MODULES)"

test-asan: asan-setup
	@cmake --build $(ASAN_BUILD) -j $(JOBS) --target vx_unit_tests
	cd $(ASAN_BUILD) && ctest -L unit --output-on-failure -j $(JOBS)

# New inputs go to the build folder's corpus; the seed corpus in the tree stays as committed.
fuzz: asan-setup
	@cmake --build $(ASAN_BUILD) -j $(JOBS) --target vx_fuzz_core
	@mkdir -p $(FUZZ_DIR)/corpus
	LSAN_OPTIONS=suppressions=tests/sanitizers/leaks.supp $(ASAN_BUILD)/tests-bin/vx_fuzz_core $(FUZZ_FLAGS) -max_total_time=$(FUZZ_SECONDS) \
	  $(FUZZ_DIR)/corpus tests/fuzz/corpus
