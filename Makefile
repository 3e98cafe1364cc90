# The two commands of the README: `make demo` and `make test`. Both install what is missing first.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
DEMO_DIR ?= $(CURDIR)/demo
HOST := $(BUILD_DIR)/host/vanto-host

# CI treats every warning as an error; a developer's build only shows them.
ifdef CI
WERROR := ON
else
WERROR := OFF
endif

.PHONY: all deps configure build test demo bench format format-check clean

all: build

deps:
	@./scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DVANTO_WERROR=$(WERROR)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

demo: build
	QT_QPA_PLATFORM=$${QT_QPA_PLATFORM:-offscreen} ./scripts/demo.sh $(HOST) $(DEMO_DIR)

bench: build
	$(BUILD_DIR)/bench/vanto-bench
	$(BUILD_DIR)/bench/vanto-bench-remittance
	$(BUILD_DIR)/bench/vanto-bench-settlement

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

format-check:
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

clean:
	rm -rf $(BUILD_DIR)
