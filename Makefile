# make run [FILE=doc.pdf]   set up, build the program and its plug-ins (optimised) and start it
# make test                 set up, build everything but the benchmarks under AddressSanitizer and
#                           UndefinedBehaviorSanitizer (clang) and run every test (GUI tests under Xvfb)
# make bench                install the peers the benchmarks compare with, build (optimised) and run every benchmark
# make fuzz [FUZZ_SECONDS=N] [FUZZ_SEED=S]  fuzz every reader of outside input in the test build,
#                           N seconds in all (default 1800) shared among them, from their seed corpora
BUILD ?= build
RUN_BUILD ?= build-run
JOBS  ?= $(shell nproc)
FUZZ_SECONDS ?= 1800
# The test display. Without -noreset the server resets each time its last client leaves and drops
# a client still connecting then: a program a test starts fails to open the display.
XVFB_RUN = xvfb-run -a -s "-screen 0 1600x1200x24 -noreset"
# 0: a new seed each run; CI fixes one, so that its minute takes the same path each time.
FUZZ_SEED ?= 0
FUZZ_DIR = $(BUILD)/fuzz
# A hang is an input that runs over 10 s; MuPDF's own memory is bounded by the core's limit,
# a single allocation beyond this is ours.
FUZZ_FLAGS = -timeout=10 -rss_limit_mb=2560 -malloc_limit_mb=1024 -max_len=262144 \
             -print_final_stats=1 -seed=$(FUZZ_SEED)
# The fuzz targets (vx_fuzz_NAME); the core's seed corpus is tests/fuzz/corpus, the others' tests/fuzz/NAME.
FUZZ_TARGETS = core cloud_json dav_reply registry update_reply xml rtf

.PHONY: setup build run-build run test bench fuzz
setup:
	@bash scripts/setup.sh

# The one test configuration: the program, the plug-ins, every test and the fuzz targets (the
# benchmarks measure the optimised build).
TEST_MODULES = platform;core;common;framework;app;plugin-entry;plugins;standins;libraries;tests
build: setup
	@test -f $(BUILD)/build.ninja || CC=clang CXX=clang++ cmake -S . -B $(BUILD) -G Ninja -DVX_SANITIZE=ON \
	  "-DVX_MODULES=$(TEST_MODULES)"
	@cmake --build $(BUILD) -j $(JOBS)

run-build: setup
	@test -f $(RUN_BUILD)/build.ninja || cmake -S . -B $(RUN_BUILD) -G Ninja
	@cmake --build $(RUN_BUILD) -j $(JOBS) --target vx_program

run: run-build
	$(RUN_BUILD)/bin/VeloxPDF $(FILE)

test: build
	cd $(BUILD) && $(XVFB_RUN) ctest --output-on-failure -j $(JOBS)

# New inputs go to the build folder's corpus; the seed corpus in the tree stays as committed. Each
# target gets an equal share of the seconds; all run even when one fails.
fuzz: build
	@failed=; for target in $(FUZZ_TARGETS); do \
	  seeds=tests/fuzz/$$target; [ $$target = core ] && seeds=tests/fuzz/corpus; \
	  mkdir -p $(FUZZ_DIR)/$$target; \
	  LSAN_OPTIONS=suppressions=tests/sanitizers/leaks.supp $(BUILD)/tests-bin/vx_fuzz_$$target $(FUZZ_FLAGS) \
	    -artifact_prefix=$(FUZZ_DIR)/$$target- -max_total_time=$$(( $(FUZZ_SECONDS) / $(words $(FUZZ_TARGETS)) )) \
	    $(FUZZ_DIR)/$$target $$seeds || failed="$$failed $$target"; \
	done; test -z "$$failed" || { echo "fuzz faults in:$$failed"; exit 1; }

BENCHES = vpdf_render_bench vpdf_find_bench vx_first_paint_bench vx_page_view_bench vx_scrolling_bench vx_find_next_bench vx_memory_bench
bench:
	@bash scripts/setup.sh --bench
	@test -f $(RUN_BUILD)/build.ninja || cmake -S . -B $(RUN_BUILD) -G Ninja
	@cmake --build $(RUN_BUILD) -j $(JOBS) --target $(BENCHES)
	cd $(RUN_BUILD)/bench && for b in $(BENCHES); do $(XVFB_RUN) ./$$b || exit 1; done
