# The two commands of the README: `make run` and `make test`. Both first install
# what a fresh Debian machine lacks (as root), or print the exact line to do so.

PACKAGES := cmake ninja-build g++ g++-multilib googletest pkg-config libcairo2-dev \
            fonts-dejavu-core libbenchmark-dev python3 fonts-ipafont-gothic \
            libx11-dev libxrandr-dev xvfb openbox xdotool clang libclang-rt-dev
FLAVOURS := w64 a64 w32 a32
JOBS     := $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps run test build test-install bench fuzz test-fuzz

all: build

deps:
	@missing=$$(for p in $(PACKAGES); do dpkg -s $$p >/dev/null 2>&1 || echo $$p; done | tr '\n' ' '); \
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

# The library as a user gets it, from the 64-bit build: installed into a prefix of
# its own, the tools answering there (the designer with the installed packages), the
# two examples built against the install with CMake and one with
# pkg-config, the Debian package made, and one example built from a parent project
# that adds the library with add_subdirectory. Each example must show its form
# rescaled, not merely run.
CHECK := build/install-check
test-install: build-w64
	@echo "install w64, build the examples against it and from a parent project"
	@rm -rf $(CHECK) && mkdir -p $(CHECK)
	@{ set -e; \
	  cmake --install build/w64 --prefix $(CURDIR)/$(CHECK)/prefix; \
	  for Tool in showcase formconv designer; do $(CHECK)/prefix/bin/$$Tool --help >/dev/null; done; \
	  $(CHECK)/prefix/bin/designer palette $(CHECK)/prefix/lib/scalvane/packages/ScalvanePKD24.bpl \
	    | grep -x 'page QuillonCtrl class TScalvane image 24x24x4'; \
	  cmake -S examples -B $(CHECK)/examples -G Ninja -DCMAKE_PREFIX_PATH=$(CURDIR)/$(CHECK)/prefix; \
	  cmake --build $(CHECK)/examples; \
	  $(CHECK)/examples/codeform | grep -x '  Button1 400 160 160 x 50, font 16'; \
	  $(CHECK)/examples/fileform | grep -x 'OnExitResize: 1.5 x 1.5'; \
	  $(CHECK)/prefix/bin/designer edit showcase/Unit1.dfm --client 400x300 --save $(CHECK)/Unit1.dfm; \
	  tr -d '\r' <$(CHECK)/Unit1.dfm | grep -qx '    DesignFrmW = 400'; \
	  c++ -o $(CHECK)/codeform-pc examples/codeform/CodeForm.cpp \
	    $$(PKG_CONFIG_PATH=$(CHECK)/prefix/lib/pkgconfig pkg-config --cflags --libs scalvane); \
	  $(CHECK)/codeform-pc | grep -x '  Button1 400 160 160 x 50, font 16'; \
	  cd build/w64 && cpack -G DEB -B $(CURDIR)/$(CHECK)/deb && cd $(CURDIR); \
	  dpkg-deb -c $(CHECK)/deb/scalvane_*.deb | grep -q 'usr/lib/cmake/Scalvane/ScalvaneConfig.cmake'; \
	  cmake -S tests/parent -B $(CHECK)/parent -G Ninja -DCMAKE_BUILD_TYPE=Check; \
	  cmake --build $(CHECK)/parent --target codeform -j $(JOBS); \
	  $(CHECK)/parent/examples/codeform | grep -x '  Button1 400 160 160 x 50, font 16'; \
	} >$(CHECK)/log 2>&1 || { grep -v '^\[[0-9]*/[0-9]*\] ' $(CHECK)/log; exit 1; }
	@echo "test install: examples ran against the install, with pkg-config and from a parent project"

# The fuzz targets (clang, libFuzzer, the sanitizers) in their own build tree.
# `make fuzz` runs each for FUZZ_TIME seconds, FUZZ_JOBS at a time, growing the
# corpus under build/fuzz-runs (FUZZ_TARGETS names some, by default all); `make
# test` runs each for 30 seconds from the seeds alone, two at a time.
FUZZ_TIME ?= 600
FUZZ_JOBS ?= 3
FUZZ_TARGETS ?=
fuzz: build-fuzz
	fuzz/run-fuzzers $(FUZZ_TIME) $(FUZZ_JOBS) build/fuzz build/fuzz-runs $(FUZZ_TARGETS)

test-fuzz: build-fuzz
	@rm -rf build/fuzz-smoke
	@fuzz/run-fuzzers 30 2 build/fuzz build/fuzz-smoke

# The showcase doubles its client area, maximizes and restores it, printing the
# layout after each step and writing a PNG snapshot of each. With a display (DISPLAY
# set) it does so in a real window, which then stays until it is closed; without
# one it runs headless on the desktop stand-in.
SNAPSHOTS := build/snapshots
run: deps
	@cmake --preset w64 >/dev/null
	cmake --build --preset w64 --target showcase -j $(JOBS)
	@mkdir -p $(SNAPSHOTS)
	./build/w64/showcase/showcase --dump --step "client 622x762" --step maximize --step restore \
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
