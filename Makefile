# Thin wrapper around CMake: `make`, `make run`, `make test`; also `make install`,
# `make fuzz`, `make bench` and `make web`.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
PREFIX ?= /usr/local
DESTDIR ?=
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 300
FUZZ_JOBS ?= 1
BENCH_BUILD ?= build-bench
WEB_BUILD ?= build-emscripten
WEB_PAGE ?= build-web

.PHONY: all run test install fuzz bench web clean

all:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(CMAKE_EXTRA)
	cmake --build $(BUILD) -j $(JOBS)

run: all
	./$(BUILD)/kalvor

# The page too where Emscripten is installed; its tests are skipped otherwise.
test: all
	@if command -v emcc > /dev/null; then $(MAKE) --no-print-directory web; \
	else echo "Emscripten is not installed: the page is not built and its tests are skipped"; fi
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

install: all
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# The whole program under libFuzzer for FUZZ_SECONDS (FUZZ_JOBS workers); new
# inputs go to $(FUZZ_BUILD)/corpus, findings to $(FUZZ_BUILD)/findings.
fuzz:
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DKALVOR_FUZZ=ON
	cmake --build $(FUZZ_BUILD) --target kalvor_fuzz -j $(JOBS)
	mkdir -p $(FUZZ_BUILD)/corpus $(FUZZ_BUILD)/findings
	$(FUZZ_BUILD)/kalvor_fuzz -max_total_time=$(FUZZ_SECONDS) -timeout=10 -print_final_stats=1 \
	  -max_len=4096 -len_control=10 $(if $(filter-out 1,$(FUZZ_JOBS)),-fork=$(FUZZ_JOBS)) \
	  -dict=tests/fuzz/kalvor.dict -artifact_prefix=$(FUZZ_BUILD)/findings/ \
	  $(FUZZ_BUILD)/corpus tests/fuzz/corpus

# The hot operations, the whole program against its yardsticks with the
# keyboard's figures, then the page; it fails when any target is missed.
bench:
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DKALVOR_BENCH=ON
	cmake --build $(BENCH_BUILD) --target kalvor kalvor_bench kalvor_runtimer kalvor_minimal kalvor_donothing -j $(JOBS)
	$(BENCH_BUILD)/kalvor_bench --benchmark_filter='-KeyEcho|TabCompletion'
	@status=0; bash bench/compare.sh $(BENCH_BUILD)/kalvor || status=1; \
	if command -v emcc > /dev/null; then \
	  { $(MAKE) --no-print-directory web && node bench/page.mjs $(WEB_PAGE); } || status=1; \
	else echo "Emscripten is not installed: no figures of the page"; fi; \
	exit $$status

# The page: the program built with Emscripten into $(WEB_BUILD), gathered with
# its terminal into $(WEB_PAGE). Its unit tables are written by the table
# writer of the build for this machine. Emscripten's optimizer finds Debian's
# acorn only through NODE_PATH.
web: all
	[ node_modules/.package-lock.json -nt package-lock.json ] || npm ci
	NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=Release \
	  -DKALVOR_PAGE_DIR=$(abspath $(WEB_PAGE)) \
	  -DKALVOR_UNIT_TABLES_WRITER=$(abspath $(BUILD))/units/kalvor_unit_tables
	NODE_PATH=/usr/share/nodejs cmake --build $(WEB_BUILD) --target page -j $(JOBS)

clean:
	rm -rf $(BUILD) $(FUZZ_BUILD) $(BENCH_BUILD) $(WEB_BUILD) $(WEB_PAGE)
