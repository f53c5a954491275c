# Set-up commands: `make run` starts the window, `make test` runs every test.
# Both install missing Debian packages first (see packages.txt).

JOBS ?= $(shell nproc)
BUILD_DIR ?= build
CMAKE ?= cmake
APP := $(BUILD_DIR)/release/src/ui/ballistics

.PHONY: deps run build test test-engine-only bench screenshot clean

deps:
	@scripts/install-deps.sh

build: deps
	$(CMAKE) -S . -B $(BUILD_DIR)/release -DCMAKE_BUILD_TYPE=Release -DBALLISTICS_BUILD_TESTS=OFF
	$(CMAKE) --build $(BUILD_DIR)/release -j $(JOBS)

run: build
	$(APP)

# The full build with its tests, then the engine alone without Qt.
test: deps
	$(CMAKE) -S . -B $(BUILD_DIR)/test -DCMAKE_BUILD_TYPE=Release
	$(CMAKE) --build $(BUILD_DIR)/test -j $(JOBS)
	cd $(BUILD_DIR)/test && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory test-engine-only

test-engine-only:
	$(CMAKE) -S . -B $(BUILD_DIR)/engine-only -DCMAKE_BUILD_TYPE=Release -DBALLISTICS_WITH_QT=OFF
	$(CMAKE) --build $(BUILD_DIR)/engine-only -j $(JOBS)
	cd $(BUILD_DIR)/engine-only && ctest --output-on-failure -j $(JOBS)

bench: deps
	$(CMAKE) -S . -B $(BUILD_DIR)/bench -DCMAKE_BUILD_TYPE=Release -DBALLISTICS_WITH_QT=OFF \
	  -DBALLISTICS_BUILD_TESTS=OFF -DBALLISTICS_BUILD_BENCH=ON
	$(CMAKE) --build $(BUILD_DIR)/bench -j $(JOBS)
	$(BUILD_DIR)/bench/bench/engine_bench

# The window at start-up, and after a speed-mode run with the chart in front.
screenshot: build
	$(CMAKE) -S . -B $(BUILD_DIR)/test -DCMAKE_BUILD_TYPE=Release
	$(CMAKE) --build $(BUILD_DIR)/test -j $(JOBS) --target run_screenshot
	scripts/screenshot.sh $(APP) docs/window.png
	scripts/screenshot.sh $(BUILD_DIR)/test/tests/screenshot/run_screenshot docs/speed-run.png

clean:
	rm -rf $(BUILD_DIR)
