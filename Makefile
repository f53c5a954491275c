# Set-up commands: `make run` starts the window, `make test` runs every test,
# `make package` builds the Debian package. Each first installs the missing
# Debian packages of the lists it needs (see packages/).

JOBS ?= $(shell nproc)
BUILD_DIR ?= build
CMAKE ?= cmake
CPACK ?= cpack
DEPS := scripts/install-deps.sh
APP := $(BUILD_DIR)/release/src/ui/ballistics

.PHONY: deps run build test test-engine-only package bench screenshot clean

# Every list, for a machine that builds everything.
deps:
	@$(DEPS) build run test package bench screenshot

# The program alone, without its tests.
build:
	@$(DEPS) build
	$(CMAKE) -S . -B $(BUILD_DIR)/release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
	$(CMAKE) --build $(BUILD_DIR)/release -j $(JOBS)

run: build
	@$(DEPS) run
	$(APP)

# The full build with its tests (the install tree and the Debian package among
# them), then the engine alone without Qt.
test:
	@$(DEPS) build test run
	$(CMAKE) -S . -B $(BUILD_DIR)/test -DCMAKE_BUILD_TYPE=Release
	$(CMAKE) --build $(BUILD_DIR)/test -j $(JOBS)
	cd $(BUILD_DIR)/test && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory test-engine-only

test-engine-only:
	$(CMAKE) -S . -B $(BUILD_DIR)/engine-only -DCMAKE_BUILD_TYPE=Release -DBALLISTICS_WITH_QT=OFF
	$(CMAKE) --build $(BUILD_DIR)/engine-only -j $(JOBS)
	cd $(BUILD_DIR)/engine-only && ctest --output-on-failure -j $(JOBS)

# The Debian package of the release build, alone in $(BUILD_DIR)/package.
package: build
	@$(DEPS) package
	rm -rf $(BUILD_DIR)/package
	$(CPACK) --config $(BUILD_DIR)/release/CPackConfig.cmake -B $(BUILD_DIR)/release/cpack \
	  -D CPACK_OUTPUT_FILE_PREFIX=$(abspath $(BUILD_DIR)/package)
	@echo "Package: $$(ls $(BUILD_DIR)/package/*.deb)"

bench:
	@$(DEPS) build bench
	$(CMAKE) -S . -B $(BUILD_DIR)/bench -DCMAKE_BUILD_TYPE=Release -DBALLISTICS_WITH_QT=ON \
	  -DBUILD_TESTING=OFF -DBALLISTICS_BUILD_BENCH=ON
	$(CMAKE) --build $(BUILD_DIR)/bench -j $(JOBS) --target engine_bench comparison_bench \
	  sweep_bench
	$(BUILD_DIR)/bench/bench/engine_bench
	$(BUILD_DIR)/bench/bench/comparison_bench
	$(BUILD_DIR)/bench/bench/sweep_bench

# The window at start-up, and after a speed-mode run with the chart in front
# and with the pages of the exact solutions and of the angle sweep in front.
screenshot: build
	@$(DEPS) test run screenshot
	$(CMAKE) -S . -B $(BUILD_DIR)/test -DCMAKE_BUILD_TYPE=Release
	$(CMAKE) --build $(BUILD_DIR)/test -j $(JOBS) --target run_screenshot
	scripts/screenshot.sh $(APP) docs/window.png
	scripts/screenshot.sh $(BUILD_DIR)/test/tests/screenshot/run_screenshot docs/speed-run.png
	scripts/screenshot.sh $(BUILD_DIR)/test/tests/screenshot/run_screenshot docs/exact-page.png 3 exact
	scripts/screenshot.sh $(BUILD_DIR)/test/tests/screenshot/run_screenshot docs/sweep-page.png 4 sweep

clean:
	rm -rf $(BUILD_DIR)
