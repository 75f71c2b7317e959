# The two commands of the README: `make run` and `make test`. Both first install
# what a fresh Debian machine lacks (as root), or print the exact line to do so.

PACKAGES := cmake ninja-build g++ g++-multilib googletest pkg-config libcairo2-dev \
            fonts-dejavu-core libbenchmark-dev python3 fonts-ipafont-gothic fonts-wine \
            fonts-liberation2 fonts-droid-fallback fonts-nanum libjpeg-dev libgif-dev \
            libx11-dev libxrandr-dev libxext-dev xvfb openbox xdotool clang libclang-rt-dev \
            dpkg-dev lintian help2man
# What only testing needs: `make run` and `make install` leave these out.
TEST_ONLY_PACKAGES := g++-multilib googletest libbenchmark-dev python3 xvfb openbox xdotool \
                      clang libclang-rt-dev dpkg-dev lintian help2man
PREFIX   ?= /usr/local
FLAVOURS := w64 a64 w32 a32
JOBS     := $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps deps-run run test build test-install bench fuzz test-fuzz install debs clean help

all: build

help:
	@echo "make run      build the showcase (optimised) and run it; a real window with DISPLAY set"
	@echo "make test     build every flavour, run every test, check the install and the Debian packages"
	@echo "make install  install the optimised build under PREFIX (/usr/local; DESTDIR honoured)"
	@echo "make debs     make the Debian packages in build/debs"
	@echo "make bench    the benchmarks in an optimised build"
	@echo "make fuzz     run every fuzz target for FUZZ_TIME seconds (600)"
	@echo "make clean    remove every build tree (build/)"
	@echo "make test-w64 (a64, w32, a32, asan, fuzz, install): one part of make test"

clean:
	rm -rf build

# The packages a fresh Debian machine lacks, installed as root, else the line to do so.
deps: DEPS := $(PACKAGES)
deps-run: DEPS := $(filter-out $(TEST_ONLY_PACKAGES),$(PACKAGES))
deps deps-run:
	@missing=$$(for p in $(DEPS); do dpkg -s $$p >/dev/null 2>&1 || echo $$p; done | tr '\n' ' '); \
	if [ -n "$$(echo $$missing)" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "Installing: $$missing"; \
	    apt-get -o DPkg::Lock::Timeout=300 update -q && \
	      DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 install -y -q $$missing || exit 1; \
	  else \
	    echo "These packages are missing. Install them with:"; \
	    echo "  sudo apt-get install -y $$missing"; \
	    exit 1; \
	  fi; \
	fi

# Quiet unless something fails: one line per build and per test run; a failed
# build shows its errors, a failed run every failing test's output in full.
build-%: deps
	@cmake --preset $* >/dev/null
	@echo "build $*"
	@cmake --build --preset $* -j $(JOBS) >build/$*/build.log 2>&1 || \
	  { grep -v '^\[[0-9]*/[0-9]*\] ' build/$*/build.log; exit 1; }

# A parameter shown by value makes a test's name change from build to build, so
# `ctest -R` could not select it: every parameterised suite names its cases.
test-%: build-%
	@if ctest --preset $* -N | grep -q 'byte object <'; then \
	  echo "$*: parameterised tests without readable names:"; \
	  ctest --preset $* -N | grep 'byte object <'; exit 1; fi
	@ctest --preset $* -j $(JOBS) >build/$*/test.log 2>&1; Status=$$?; \
	  if [ $$Status -ne 0 ]; then \
	    grep -Ev '^ *Start +[0-9]+: |^ *[0-9]+/[0-9]+ Test +#[0-9]+: .* +Passed +[0-9.]+ sec$$' \
	      build/$*/test.log; \
	  else \
	    echo "test $*: $$(grep 'tests passed' build/$*/test.log)"; \
	  fi; exit $$Status

build: build-w64

test: $(addprefix test-,$(FLAVOURS) asan fuzz) test-install

# What installs: the 64-bit build, optimised, with its debug information split off.
build-release: deps-run
	@cmake --preset release >/dev/null
	@echo "build release"
	@cmake --build --preset release -j $(JOBS) >build/release/build.log 2>&1 || \
	  { grep -v '^\[[0-9]*/[0-9]*\] ' build/release/build.log; exit 1; }

install: build-release
	cmake --install build/release --prefix $(PREFIX)

debs: deps build-release
	packaging/make-debs build/release build/debs

# The library as a user gets it (tests/install/check-install): installed into a
# prefix of its own, every header compiling alone, find_package with and without
# components, the README's program word for word, the examples with CMake and
# pkg-config and from a parent project, and the Debian packages checked, passed
# through lintian and installed into a scratch root to build the README's program.
CHECK := build/install-check
test-install: deps build-release
	@echo "install, the README's program, the examples and the Debian packages"
	@tests/install/check-install build/release $(CHECK) $(JOBS) >$(CHECK).log 2>&1 || \
	  { cat $(CHECK).log; exit 1; }
	@echo "test install: the install, its headers, its components, the README's program and the Debian packages"

# The fuzz targets (libFuzzer) are built in the sanitizer tree, with its clang and
# its sanitizers. `make fuzz` runs each for FUZZ_TIME seconds, FUZZ_JOBS at a time,
# growing the corpus under build/fuzz-runs (FUZZ_TARGETS names some, by default all);
# `make test` runs each for 10 seconds from the seeds alone, two at a time.
FUZZ_TIME ?= 600
FUZZ_JOBS ?= 3
FUZZ_TARGETS ?=
fuzz: build-asan
	fuzz/run-fuzzers $(FUZZ_TIME) $(FUZZ_JOBS) build/asan build/fuzz-runs $(FUZZ_TARGETS)

test-fuzz: build-asan
	@rm -rf build/fuzz-smoke
	@fuzz/run-fuzzers 10 2 build/asan build/fuzz-smoke

# The showcase doubles its client area, maximizes and restores it, printing the
# layout after each step and writing a PNG snapshot of each. With a display (DISPLAY
# set) it does so in a real window, which then stays until it is closed; without
# one it runs headless on the desktop stand-in.
SNAPSHOTS := build/snapshots
run: deps-run
	@cmake --preset release >/dev/null
	cmake --build --preset release --target showcase -j $(JOBS)
	@mkdir -p $(SNAPSHOTS)
	./build/release/showcase/showcase --dump --step "client 622x762" --step maximize --step restore \
	  --snapshot $(SNAPSHOTS)/showcase-%d.png
	@echo "Snapshots of each step: $(SNAPSHOTS)/showcase-0.png (as shown) to $(SNAPSHOTS)/showcase-3.png"

# The benchmarks in an optimised build: the table of costs, the ratios with their
# targets, the showcase's peak memory, and the plot of cost per control in docs/.
BENCH := build/bench
bench: deps
	@cmake --preset bench >/dev/null
	cmake --build --preset bench -j $(JOBS) --target scalvane-bench showcase
	python3 bench/report.py --bench $(BENCH)/bench/scalvane-bench --showcase $(BENCH)/showcase/showcase \
	  --out $(BENCH)
	python3 bench/plot.py $(BENCH)/results.json docs/bench-cost-per-control.svg
