# make run   installs what is missing, builds and starts the game
# make test  installs what is missing, builds and runs every test
# make bench installs what is missing, builds and prints the benchmark figures
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: deps build run test bench clean

deps:
	@tools/install-deps

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/bin/korvello

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench: build
	tools/run-benchmarks $(BUILD)

clean:
	rm -rf $(BUILD)
