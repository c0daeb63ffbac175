# make run [FILE=doc.pdf]   set up, build and start the program
# make test                 set up, build and run every test (GUI tests under Xvfb)
# make test-asan            the headless tests again under AddressSanitizer and UndefinedBehaviorSanitizer
# make fuzz [FUZZ_SECONDS=N] [FUZZ_SEED=S]  fuzz every reader of outside input, N seconds (default 1800) shared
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
             -print_final_stats=1 -seed=$(FUZZ_SEED)
# The fuzz targets (vx_fuzz_NAME); the core's seed corpus is tests/fuzz/corpus, the others' tests/fuzz/NAME.
FUZZ_TARGETS = core cloud_json dav_reply registry update_reply xml rtf

.PHONY: setup build run test asan-setup test-asan fuzz
setup:
	@bash scripts/setup.sh

build: setup
	@test -f $(BUILD)/build.ninja || cmake -S . -B $(BUILD) -G Ninja
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/bin/VeloxPDF $(FILE)

test: build
	cd $(BUILD) && xvfb-run -a -s "-screen 0 1600x1200x24" ctest --output-on-failure -j $(JOBS)

asan-setup: setup
	@test -f $(ASAN_BUILD)/build.ninja || CC=clang CXX=clang++ cmake -S . -B $(ASAN_BUILD) -G Ninja \
	  -DVX_SANITIZE=ON "-DVX_MODULES=$(ASAN_MODULES)"

test-asan: asan-setup
	@cmake --build $(ASAN_BUILD) -j $(JOBS) --target vx_unit_tests
	cd $(ASAN_BUILD) && ctest -L unit --output-on-failure -j $(JOBS)

# New inputs go to the build folder's corpus; the seed corpus in the tree stays as committed. Each
# target gets an equal share of the seconds; all run even when one fails.
fuzz: asan-setup
	@cmake --build $(ASAN_BUILD) -j $(JOBS) --target $(addprefix vx_fuzz_,$(FUZZ_TARGETS))
	@failed=; for target in $(FUZZ_TARGETS); do \
	  seeds=tests/fuzz/$$target; [ $$target = core ] && seeds=tests/fuzz/corpus; \
	  mkdir -p $(FUZZ_DIR)/$$target; \
	  LSAN_OPTIONS=suppressions=tests/sanitizers/leaks.supp $(ASAN_BUILD)/tests-bin/vx_fuzz_$$target $(FUZZ_FLAGS) \
	    -artifact_prefix=$(FUZZ_DIR)/$$target- -max_total_time=$$(( $(FUZZ_SECONDS) / $(words $(FUZZ_TARGETS)) )) \
	    $(FUZZ_DIR)/$$target $$seeds || failed="$$failed $$target"; \
	done; test -z "$$failed" || { echo "fuzz faults in:$$failed"; exit 1; }
