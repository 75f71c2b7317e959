# The two commands of the README: `make run` and `make test`. Both first install
# what a fresh Debian machine lacks (as root), or print the exact line to do so.

PACKAGES := cmake ninja-build g++ g++-multilib googletest pkg-config libcairo2-dev \
            fonts-dejavu-core libbenchmark-dev python3 fonts-ipafont-gothic \
            libx11-dev libxrandr-dev xvfb openbox xdotool
FLAVOURS := w64 a64 w32 a32
JOBS     := $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps run test build bench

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

build-%: deps
	@cmake --preset $* >/dev/null
	cmake --build --preset $* -j $(JOBS)

test-%: build-%
	ctest --preset $* -j $(JOBS)

build: build-w64

test: $(addprefix test-,$(FLAVOURS) asan)

# The showcase doubles its client area, maximizes and restores it, printing the
# layout after each step and writing a PNG snapshot of each. With a display (DISPLAY
# set) it does so in a real window, which then stays until it is closed; without
# one it runs headless on the desktop stand-in.
SNAPSHOTS := build/snapshots
run: build-w64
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
