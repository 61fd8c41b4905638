# The two commands a person needs: `make run` and `make test`.
BUILD ?= build
JOBS  ?= $(shell nproc)

.PHONY: all deps configure build run test cards gallery bench clean

all: build

deps:
	@sh scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	    echo "No display found. Run it on a desktop, or without one: xvfb-run -a $(BUILD)/quilane"; \
	    exit 1; \
	fi
	@$(BUILD)/quilane

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

cards: configure
	@cmake --build $(BUILD) --target cards

gallery: configure
	@cmake --build $(BUILD) --target gallery

bench: build
	@cmake --build $(BUILD) --target bench

clean:
	@rm -rf $(BUILD)
