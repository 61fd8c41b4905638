# The two commands a person needs: `make run` and `make test`.
BUILD ?= build
# The Windows build, cross-compiled with mingw-w64.
WINDOWS_BUILD ?= build-windows
JOBS  ?= $(shell nproc)

.PHONY: all deps configure build run test package windows cards gallery bench clean

all: build

deps:
	@sh scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DQUILANE_WINDOWS_BUILD=$(CURDIR)/$(WINDOWS_BUILD) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	    echo "No display found. Run it on a desktop, or without one: xvfb-run -a $(BUILD)/quilane"; \
	    exit 1; \
	fi
	@$(BUILD)/quilane

# The suite runs in the normal build, then again in a second one built by
# clang with AddressSanitizer and UndefinedBehaviorSanitizer, where the fuzz
# tests run as well. The Wine tests run the Windows build's programs.
test: build windows
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	@CC=clang-19 CXX=clang++-19 cmake -S . -B $(BUILD)-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DQUILANE_SANITIZE=ON -DQUILANE_WINDOWS_BUILD=$(CURDIR)/$(WINDOWS_BUILD) >/dev/null
	@cmake --build $(BUILD)-asan -j $(JOBS)
	@cd $(BUILD)-asan && QT_QPA_PLATFORM=offscreen UBSAN_OPTIONS=print_stacktrace=1 \
	    LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizer/lsan.supp ctest --output-on-failure -j $(JOBS)

# The Debian package, in the build folder.
package: build
	@cd $(BUILD) && cpack -G DEB

# The Windows executable and its zip, in $(WINDOWS_BUILD).
windows: deps
	@cmake -S . -B $(WINDOWS_BUILD) -DCMAKE_BUILD_TYPE=Release \
	    -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake >/dev/null
	@cmake --build $(WINDOWS_BUILD) -j $(JOBS)

cards: configure
	@cmake --build $(BUILD) --target cards

gallery: configure
	@cmake --build $(BUILD) --target gallery

bench: build
	@cmake --build $(BUILD) --target bench

clean:
	@rm -rf $(BUILD) $(WINDOWS_BUILD)
