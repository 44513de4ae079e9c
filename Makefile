# The two commands that matter: `make play` runs the game, `make test` runs every test.
# Both install what is missing first (scripts/bootstrap) and configure and build as needed.

BUILD   := build
RELEASE := $(BUILD)/release
ASAN    := $(BUILD)/asan
JOBS    ?= $(shell nproc)
ARGS    ?=

.PHONY: play test bench bootstrap release asan format clean

play: release
	$(RELEASE)/app/tilefleet $(ARGS)

test: release asan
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

format:
	find engine game content app tests bench -name '*.h' -o -name '*.cpp' | xargs clang-format -i

clean:
	rm -rf $(BUILD)
