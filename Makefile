# The two commands that matter: `make play` runs the game, `make test` runs every test.
# Both install what is missing first (scripts/bootstrap) and configure and build as needed.

BUILD     := build
RELEASE   := $(BUILD)/release
ASAN      := $(BUILD)/asan
OPTIMISED := $(BUILD)/optimised
JOBS      ?= $(shell nproc)
ARGS      ?=

.PHONY: play test bench bootstrap release asan optimised format clean

play: release
	$(RELEASE)/app/tilefleet $(ARGS)

test: release asan optimised
	ctest --test-dir $(RELEASE) --output-on-failure -j $(JOBS)
	ctest --test-dir $(ASAN) --output-on-failure -j $(JOBS)

bench: release
	$(RELEASE)/bench/tilefleet_bench $(ARGS)

bootstrap:
	scripts/bootstrap

release: bootstrap
	cmake -S . -B $(RELEASE) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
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

format:
	find engine game content app tests bench -name '*.h' -o -name '*.cpp' | xargs clang-format -i

clean:
	rm -rf $(BUILD)
