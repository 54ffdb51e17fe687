# make run   installs what building and running need, builds and starts the game
# make test  installs what the tests need besides, builds and runs every test
# make test-sanitize  the same tests on a build with AddressSanitizer and UndefinedBehaviorSanitizer
# make test-offscreen  runs the tests on Qt's offscreen platform alone (no display needed), having
#            installed and built only what they need, as CI runs them on Debian 13
# make bench installs what the tests need, builds and prints the benchmark figures
# make fuzz  installs what the tests need, builds the fuzz targets and fuzzes each for
#            FUZZ_SECONDS (600 unless given: make fuzz FUZZ_SECONDS=3600), JOBS at a time
# make deb   installs what the tests need and builds the Debian package into build/deb/
# make translations  refreshes the translation files (assets/translations/*.ts) from the sources
# make picture  installs what the tests need and takes the picture of the board, doc/board.png, anew
# (tools/install-deps lists the three sets of packages: run's, test-offscreen's and the tests'.)
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 600

.PHONY: deps deps-run deps-offscreen build run test test-sanitize test-offscreen bench fuzz deb translations picture clean

# The packages of `run`, of the offscreen tests or of all the tests; the build is configured
# after them, so that it finds what the tests use.
deps-run:
	@tools/install-deps run
deps-offscreen:
	@tools/install-deps offscreen
deps:
	@tools/install-deps test

# configure_and_build(folder, configure options[, build options])
define configure_and_build
	cmake -S . -B $(1) $(2)
	cmake --build $(1) -j $(JOBS) $(3)
endef

build: deps-run
	$(call configure_and_build,$(BUILD),-DCMAKE_BUILD_TYPE=RelWithDebInfo)

run: build
	$(BUILD)/bin/korvello

test: deps
	$(call configure_and_build,$(BUILD),-DCMAKE_BUILD_TYPE=RelWithDebInfo)
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

test-offscreen: deps-offscreen
	$(call configure_and_build,$(BUILD),-DCMAKE_BUILD_TYPE=RelWithDebInfo,--target offscreen_tests)
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS) -L offscreen

# No benchmark runs in the sanitizers' build: it is built without them.
test-sanitize: deps
	$(call configure_and_build,$(SANITIZE_BUILD),-DCMAKE_BUILD_TYPE=Debug -DKORVELLO_SANITIZE=ON \
		-DKORVELLO_BUILD_BENCHMARKS=OFF)
	ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS)

bench: deps
	$(call configure_and_build,$(BUILD),-DCMAKE_BUILD_TYPE=RelWithDebInfo)
	tools/run-benchmarks $(BUILD)

# The suite fuzzes each target for a few seconds; this, for as long as asked.
fuzz: deps
	$(call configure_and_build,$(BUILD),-DCMAKE_BUILD_TYPE=RelWithDebInfo)
	JOBS=$(JOBS) tools/run-fuzzers $(BUILD) $(FUZZ_SECONDS)

deb: deps
	tools/make-deb $(BUILD)/deb

translations: deps-run
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) --target translations

# The board after one turn, as tools/picture-board takes it with the probe built with the tests.
picture: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS) --target korvello_picture_probe
	tools/picture-board $(BUILD)/bin/korvello_picture_probe doc/board.png

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)
