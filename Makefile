# The two commands of the README: `make run` and `make test`. Both first install
# what a fresh Debian machine lacks (as root), or print the exact line to do so.

PACKAGES := cmake ninja-build g++ g++-multilib googletest pkg-config libcairo2-dev \
            fonts-dejavu-core clang libclang-rt-dev
FLAVOURS := w64 a64 w32 a32
JOBS     := $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps run test build fuzz test-fuzz

all: build

deps:
	@missing=$$(for p in $(PACKAGES); do dpkg -s $$p >/dev/null 2>&1 || echo $$p; done | tr '\n' ' '); \
	if [ -n "$$(echo $$missing)" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "Installing: $$missing"; \
	    apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get install -y -q $$missing || exit 1; \
	  else \
	    echo "These packages are missing. Install them with:"; \
	    echo "  sudo apt-get install -y $$missing"; \
	    exit 1; \
	  fi; \
	fi

build-%: deps
	@cmake --preset $* >/dev/null
	cmake --build --preset $* -j $(JOBS)

test-%: build-%
	ctest --preset $* -j $(JOBS)

build: build-w64

test: $(addprefix test-,$(FLAVOURS) asan fuzz)

# The fuzz targets (clang, libFuzzer, the sanitizers) in their own build tree.
# `make fuzz` runs each for FUZZ_TIME seconds, all at once, growing the corpus
# under build/fuzz-runs; `make test` runs each for 30 seconds from the seeds
# alone, two at a time.
FUZZ_TIME ?= 600
fuzz: build-fuzz
	fuzz/run-fuzzers $(FUZZ_TIME) 5 build/fuzz build/fuzz-runs

test-fuzz: build-fuzz
	@rm -rf build/fuzz-smoke
	fuzz/run-fuzzers 30 2 build/fuzz build/fuzz-smoke

# Without a display the showcase runs headless: it shows its form on the desktop
# stand-in, doubles its client area, maximizes and restores it, printing the layout
# after each step and writing a PNG snapshot of each.
SNAPSHOTS := build/snapshots
run: build-w64
	@mkdir -p $(SNAPSHOTS)
	./build/w64/showcase/showcase --headless --dump --step "client 622x762" --step maximize --step restore \
	  --snapshot $(SNAPSHOTS)/showcase-%d.png
	@echo "Snapshots of each step: $(SNAPSHOTS)/showcase-0.png (as shown) to $(SNAPSHOTS)/showcase-3.png"
