# Two entry points: `make run` and `make test`. Both install what is missing first;
# `make check` is the quick loop while working.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: deps configure build run windows test check bench fuzz sanitize clean

deps:
	@scripts/install-deps

# ccache keeps compiled objects across clones and work trees of the project;
# paths below the checkout are hashed relative to it, and the build folder
# itself is left out of the hash so that every work tree shares one cache.
export CCACHE_BASEDIR = $(CURDIR)
export CCACHE_NOHASHDIR = 1
LAUNCHER = -DCMAKE_CXX_COMPILER_LAUNCHER=ccache
# The project's own builds stop at any warning in its own code.
WERROR = -DMORLO_WARNINGS_AS_ERRORS=ON

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(LAUNCHER) $(WERROR) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@$(BUILD)/morlo

# The Windows programs, cross-compiled with mingw-w64 against the libraries
# scripts/windows-deps builds once per machine, and tested under Wine; the
# copies to hand out, without debug information, in $(WINBUILD)/dist.
WINBUILD = $(BUILD)/windows

# A folder configured from another source (an older layout of the Windows
# tests, or a moved checkout) is cleared first.
windows: deps
	@if [ -f $(WINBUILD)/CMakeCache.txt ] && \
	  ! grep -qx 'CMAKE_HOME_DIRECTORY:INTERNAL=$(CURDIR)' $(WINBUILD)/CMakeCache.txt; then rm -rf $(WINBUILD); fi
	@deps=$$(scripts/windows-deps) && \
	  cmake -S . -B $(WINBUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(LAUNCHER) $(WERROR) \
	    -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-w64.cmake -DMORLO_WINDOWS_DEPS=$$deps \
	    -DMORLO_LINUX_BUILD=$(abspath $(BUILD)) >/dev/null
	@cmake --build $(WINBUILD) -j $(JOBS)

test: build windows
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	@ctest --test-dir $(WINBUILD) --output-on-failure -j $(JOBS)

# The Linux build and its tests only: no Windows build, no Wine.
check: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	@for b in $(BUILD)/bench/bench_*; do $$b; done

# Every fuzz target built with clang, libFuzzer and the address and
# undefined-behaviour sanitizers, each run for FUZZ_SECONDS from a copy of its
# corpus; findings land in $(FUZZBUILD)/findings.
FUZZ_SECONDS ?= 60
FUZZBUILD = $(BUILD)-fuzz
SANITIZERS = -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer

fuzz: deps
	@cmake -S . -B $(FUZZBUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(LAUNCHER) \
	  -DCMAKE_CXX_COMPILER=clang++ -DMORLO_FUZZ=ON -DCMAKE_CXX_FLAGS="$(SANITIZERS) -fsanitize=fuzzer-no-link" \
	  -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZERS)" >/dev/null
	@cmake --build $(FUZZBUILD) -j $(JOBS) --target fuzz_all
	@scripts/fuzz $(FUZZBUILD) $(FUZZ_SECONDS) $(JOBS)

# The whole suite built and run under the address and undefined-behaviour
# sanitizers. The one known leak, inside SDL's D-Bus use, is suppressed by name.
# The window tests run without leak detection: under the virtual display the
# software OpenGL driver is unloaded at exit while its own globals still hold
# two small blocks, which the leak check then finds in a nameless module and
# cannot suppress. Every other check stays on for them.
SANBUILD = $(BUILD)-sanitize
SAN_ENV = LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitize-suppressions.txt:print_suppressions=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

sanitize: deps
	@cmake -S . -B $(SANBUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(LAUNCHER) $(WERROR) \
	  -DCMAKE_CXX_FLAGS="$(SANITIZERS)" -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZERS)" >/dev/null
	@cmake --build $(SANBUILD) -j $(JOBS)
	@cd $(SANBUILD) && $(SAN_ENV) ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  ctest --output-on-failure -j $(JOBS) -LE window
	@cd $(SANBUILD) && $(SAN_ENV) ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 \
	  ctest --output-on-failure -j $(JOBS) -L window

clean:
	rm -rf $(BUILD) $(FUZZBUILD) $(SANBUILD)
