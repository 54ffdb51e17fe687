# make run   installs what is missing, builds and starts the game
# make test  installs what is missing, builds and runs every test
# make test-sanitize  the same tests on a build with AddressSanitizer and UndefinedBehaviorSanitizer
# make bench installs what is missing, builds and prints the benchmark figures
# make deb   installs what is missing and builds the Debian package into build/deb/
# make translations  refreshes the translation files (assets/translations/*.ts) from the sources
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
JOBS ?= $(shell nproc)

.PHONY: deps build run test test-sanitize bench deb translations clean

deps:
	@tools/install-deps

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/bin/korvello

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

test-sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DKORVELLO_SANITIZE=ON
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS)

bench: build
	tools/run-benchmarks $(BUILD)

deb: deps
	tools/make-deb $(BUILD)/deb

translations:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) --target translations

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)
