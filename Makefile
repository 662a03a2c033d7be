# make run   - install what is needed, build, and start the program
# make test  - install what is needed, build, and run every test
BUILD ?= build
# WERROR=ON makes every compiler warning an error under GCC (CI sets it).
WERROR ?= OFF

.PHONY: deps configure build run test bench clean

deps:
	bash scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -G Ninja -DKORVENTA_WERROR=$(WERROR)

build: configure
	cmake --build $(BUILD)

run: build
	cd $(BUILD)/program && ./korventa

test: build
	ctest --test-dir $(BUILD) --output-on-failure

bench: build
	$(BUILD)/bench/korventa_bench

clean:
	rm -rf $(BUILD)
