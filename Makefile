# Two entry points: `make run` and `make test`. Both install what is missing first.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: deps configure build run test bench clean

deps:
	@scripts/install-deps

# ccache keeps compiled objects across clones and work trees of the project;
# paths below the checkout are hashed relative to it.
export CCACHE_BASEDIR = $(CURDIR)
LAUNCHER = -DCMAKE_CXX_COMPILER_LAUNCHER=ccache

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(LAUNCHER) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@$(BUILD)/morlo

# The Windows door is cross-compiled with mingw-w64 and tested under Wine.
WINBUILD = $(BUILD)/windows

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	@cmake -S tests/platform/windows -B $(WINBUILD) -G Ninja $(LAUNCHER) \
	  -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-w64.cmake >/dev/null
	@cmake --build $(WINBUILD) -j $(JOBS)
	@ctest --test-dir $(WINBUILD) --output-on-failure

bench: build
	@for b in $(BUILD)/bench/bench_*; do $$b; done

clean:
	rm -rf $(BUILD)
