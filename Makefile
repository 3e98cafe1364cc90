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

.PHONY: all deps configure build test test-sqlite test-postgresql demo demo-postgresql bench \
        bench-sqlite bench-postgresql format format-check clean fuzz fuzz-build test-sanitize soak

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

# The soak run: a Bradesco remittance of SOAK_ITEMS items sent, answered and settled through the
# host, each step's time and peak memory printed.
SOAK_ITEMS ?= 100000

soak: build
	QT_QPA_PLATFORM=offscreen bench/scale.sh $(HOST) $(SOAK_ITEMS)

bench-postgresql: build
	./scripts/pg-cluster.sh run sh -c "$(BUILD_DIR)/bench/vanto-bench-remittance && $(BUILD_DIR)/bench/vanto-bench-settlement"

# The fuzz targets (fuzz/): built by clang with ASan and UBSan in their own folder, seeded from
# the bank simulator's answers to the golden remittances (the normal build's host writes them),
# then run one after the other for FUZZ_SECONDS each (FUZZ_TARGETS picks some). Crashing inputs
# land in $(FUZZ_DIR)/crashes/.
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 180
FUZZ_TARGETS ?= bradesco bradesco_cnab240 cnab240 itau bb santander real hsbc unibanco safra check_file

fuzz-build: build
	cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	    -DVANTO_FUZZ=ON -DVANTO_BUILD_TESTS=OFF -DVANTO_BUILD_BENCH=OFF
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzz_targets
	QT_QPA_PLATFORM=offscreen ./fuzz/make-seeds.sh $(HOST) $(FUZZ_DIR)/seeds

fuzz: fuzz-build
	QT_QPA_PLATFORM=offscreen ./fuzz/run.sh $(FUZZ_DIR) $(FUZZ_SECONDS) $(FUZZ_TARGETS)

# The whole suite built with ASan and UBSan in its own folder, run on SQLite.
SANITIZE_DIR ?= build-sanitize
# Reports go to files as well as failing their process: a script test that expects a command to
# fail could otherwise take a sanitizer's exit for the failure it expected.
SANITIZE_REPORTS = $(abspath $(SANITIZE_DIR))/reports

test-sanitize: deps
	cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTO_WERROR=$(WERROR) \
	    -DVANTO_BUILD_BENCH=OFF \
	    -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer" \
	    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
	    -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined"
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	rm -rf $(SANITIZE_DIR)/reports && mkdir -p $(SANITIZE_DIR)/reports
	cd $(SANITIZE_DIR) && status=0 && QT_QPA_PLATFORM=offscreen \
	    ASAN_OPTIONS=detect_leaks=1:log_path=$(SANITIZE_REPORTS)/asan \
	    UBSAN_OPTIONS=print_stacktrace=1:log_path=$(SANITIZE_REPORTS)/ubsan \
	    ctest --output-on-failure -j $(JOBS) || status=$$?; \
	if [ -n "$$(ls reports)" ]; then \
	    cat reports/*; echo "sanitizer reports: $(SANITIZE_DIR)/reports/"; exit 1; \
	fi; exit $$status

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

format-check:
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

clean:
	rm -rf $(BUILD_DIR)
