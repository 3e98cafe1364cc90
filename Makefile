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

.PHONY: all deps configure build test test-sqlite test-postgresql demo demo-postgresql bench bench-sqlite bench-postgresql format format-check clean

all: build

deps:
	@./scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DVANTO_WERROR=$(WERROR)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

# The suite runs on the embedded backend, then again on a private PostgreSQL cluster made for the
# run and removed after it (scripts/pg-cluster.sh).
test: build
	$(MAKE) --no-print-directory test-sqlite test-postgresql

test-sqlite:
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The tests that cannot run there, and why, are listed in one place.
PG_SKIPS := $(shell sed -e 's/ *\#.*//' -e '/^$$/d' tests/support/postgresql-skips.txt | paste -sd'|')

test-postgresql:
	./scripts/pg-cluster.sh run sh -c "cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) -E '$(PG_SKIPS)'"

# DB=postgresql make demo is make demo-postgresql.
ifeq ($(DB),postgresql)
demo: demo-postgresql
else
demo: build
	QT_QPA_PLATFORM=$${QT_QPA_PLATFORM:-offscreen} ./scripts/demo.sh $(HOST) $(DEMO_DIR)
endif

# The same demo cycle on a private PostgreSQL cluster, removed afterwards.
demo-postgresql: build
	QT_QPA_PLATFORM=$${QT_QPA_PLATFORM:-offscreen} ./scripts/demo-postgresql.sh $(HOST) $(DEMO_DIR)-postgresql

# The benchmarks on SQLite, then the database ones again on a private PostgreSQL cluster.
bench: bench-sqlite bench-postgresql

bench-sqlite: build
	$(BUILD_DIR)/bench/vanto-bench
	$(BUILD_DIR)/bench/vanto-bench-remittance
	$(BUILD_DIR)/bench/vanto-bench-settlement

bench-postgresql: build
	./scripts/pg-cluster.sh run sh -c "$(BUILD_DIR)/bench/vanto-bench-remittance && $(BUILD_DIR)/bench/vanto-bench-settlement"

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

format-check:
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

clean:
	rm -rf $(BUILD_DIR)
