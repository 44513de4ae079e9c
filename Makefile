# The two commands that matter: `make play` runs the game, `make test` runs every test.
# Both install what is missing first (scripts/bootstrap) and configure and build as needed; `make
# play` builds the game alone, `make test` builds everything in every configuration.

BUILD     := build
RELEASE   := $(BUILD)/release
ASAN      := $(BUILD)/asan
OPTIMISED := $(BUILD)/optimised
FUZZ      := $(BUILD)/fuzz
# Seconds each fuzz target runs: `make fuzz` a minute each unless told (FUZZ_SECONDS=3600 for an
# hour), `make test` a few seconds each so that a regression shows in every run.
FUZZ_SECONDS ?= 60
FUZZ_TEST_SECONDS ?= 5
JOBS      ?= $(shell nproc)
ARGS      ?=

.PHONY: play test bench soak bootstrap configure-release release asan optimised fuzz fuzz-build format clean

play: configure-release
	cmake --build $(RELEASE) -j $(JOBS) --target tilefleet
	$(RELEASE)/app/tilefleet $(ARGS)

test: release asan optimised fuzz-build
	ctest --test-dir $(RELEASE) --output-on-failure -j $(JOBS)
	ctest --test-dir $(ASAN) --output-on-failure -j $(JOBS)
	scripts/fuzz $(FUZZ_TEST_SECONDS)

bench: configure-release
	cmake --build $(RELEASE) -j $(JOBS) --target tilefleet_bench
	$(RELEASE)/bench/tilefleet_bench $(ARGS)

# An hour of simulated autopiloted play in the sanitizer build, in a sea where strong enemies wait
# next to the player, so the scene reloads again and again; it prints the resident memory and its
# peak every ten simulated minutes. Not part of `make test`. SOAK_SECONDS=600 for a shorter one.
# AddressSanitizer keeps freed memory aside (256 MB by default) to catch late uses; a smaller
# quarantine keeps that from hiding the game's own memory in the figures.
SOAK_SECONDS ?= 3600
SOAK_ASAN_OPTIONS ?= quarantine_size_mb=16
soak: asan
	cmake --build $(ASAN) -j $(JOBS) --target tilefleet_soak
	ASAN_OPTIONS=$(SOAK_ASAN_OPTIONS) $(ASAN)/soak/tilefleet_soak soak/sandbox.json $(SOAK_SECONDS)

bootstrap:
	scripts/bootstrap

# RelWithDebInfo: the build the tests, the benchmarks and `make play` use.
configure-release: bootstrap
	cmake -S . -B $(RELEASE) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

release: configure-release
	cmake --build $(RELEASE) -j $(JOBS)

# AddressSanitizer + UndefinedBehaviorSanitizer: the game and the tests (benchmarks are not
# meaningful under sanitizers).
asan: bootstrap
	cmake -S . -B $(ASAN) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTILEFLEET_SANITIZE=ON
	cmake --build $(ASAN) -j $(JOBS) --target tilefleet tilefleet_tests

# Release (-O3), the build a packager or a player makes: built by `make test` so that what only the
# optimiser finds fails here first; its tests are the release build's, not run a second time.
optimised: bootstrap
	cmake -S . -B $(OPTIMISED) -G Ninja -DCMAKE_BUILD_TYPE=Release
	cmake --build $(OPTIMISED) -j $(JOBS)

# libFuzzer targets for every reader of outside input (fuzz/), built with clang, the fuzzer's
# coverage and the sanitizers; only the engine, game and content libraries go into them.
fuzz-build: bootstrap
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTILEFLEET_FUZZ=ON
	cmake --build $(FUZZ) -j $(JOBS)

fuzz: fuzz-build
	scripts/fuzz $(FUZZ_SECONDS)

format:
	find engine game content app tests bench fuzz -name '*.h' -o -name '*.cpp' | xargs clang-format -i

clean:
	rm -rf $(BUILD)
