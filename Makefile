# make run [FILE=doc.pdf]   set up, build and start the program
# make test                 set up, build and run every test (GUI tests under Xvfb)
BUILD ?= build
JOBS  ?= $(shell nproc)

.PHONY: setup build run test
setup:
	@bash scripts/setup.sh

build: setup
	@test -f $(BUILD)/build.ninja || cmake -S . -B $(BUILD) -G Ninja
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/bin/VeloxPDF $(FILE)

test: build
	cd $(BUILD) && xvfb-run -a -s "-screen 0 1600x1200x24" ctest --output-on-failure -j $(JOBS)
