#!/usr/bin/env python3
"""Runs scalvane-bench and prints what `make bench` reports: the table of costs,
the ratios with their targets and whether each holds, and the showcase's time
and peak memory on generated forms, and the window path: a live drag of the
generated forms in a real window on a private Xvfb with openbox (when both are
installed). Only the standard library is used.

    report.py --bench PATH --showcase PATH --out DIR [--results JSON] [--no-window]

With --results the benchmarks are not run again; the file is read instead.
"""
import argparse
import json
import os
import shutil
import signal
import subprocess
import sys
import time

SIZES = (100, 1000, 10000)
# Families shown in the table, in this order; each also with "/frames".
FAMILIES = ("BM_Rescale", "BM_RescaleFloor", "BM_RescaleLinearScan", "BM_Loaded",
            "BM_LoadForm", "BM_FreeForm", "BM_LoadRuntimeForm", "BM_FreeRuntimeForm",
            "BM_DynamicAdd", "BM_DynamicDelete", "BM_ShowcaseStep", "BM_ShowcaseDrag",
            "BM_ShowcasePaint")
LINEAR = ("BM_LoadForm", "BM_FreeForm", "BM_LoadRuntimeForm", "BM_FreeRuntimeForm", "BM_Loaded",
          "BM_DynamicAdd", "BM_DynamicDelete", "BM_ShowcaseStep")


def run_benchmarks(bench, out):
    path = os.path.join(out, "results.json")
    subprocess.run([bench, "--benchmark_repetitions=3", "--benchmark_report_aggregates_only=true",
                    "--benchmark_out_format=json", "--benchmark_out=" + path,
                    "--benchmark_format=console"], check=True, stdout=subprocess.DEVNULL)
    return path


def load(path):
    """Median CPU time in microseconds, and the counters, by benchmark name."""
    with open(path) as f:
        data = json.load(f)
    scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}
    times, counters = {}, {}
    for b in data["benchmarks"]:
        if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
            continue
        name = b.get("run_name", b["name"])
        times[name] = b["cpu_time"] * scale[b["time_unit"]]
        counters[name] = b
    return times, counters


def fmt_time(us):
    if us is None:
        return "-"
    if us >= 1e6:
        return "%.2f s" % (us / 1e6)
    if us >= 1e3:
        return "%.1f ms" % (us / 1e3)
    if us >= 1:
        return "%.1f us" % us
    return "%.0f ns" % (us * 1e3)


def table(times):
    rows = [("benchmark", "N=100", "N=1,000", "N=10,000", "per control 100 / 1,000 / 10,000",
             "10,000 / 1,000")]
    for family in FAMILIES:
        for variant in (family, family + "/frames"):
            t = [times.get("%s/%d" % (variant, n)) for n in SIZES]
            if all(x is None for x in t):
                continue
            per = " / ".join(fmt_time(x / n) if x is not None else "-" for x, n in zip(t, SIZES))
            growth = "%.1f x" % (t[2] / t[1]) if t[1] and t[2] else "-"
            rows.append((variant, fmt_time(t[0]), fmt_time(t[1]), fmt_time(t[2]), per, growth))
    widths = [max(len(r[i]) for r in rows) for i in range(len(rows[0]))]
    lines = []
    for i, r in enumerate(rows):
        lines.append("  ".join(c.ljust(w) if j == 0 else c.rjust(w)
                               for j, (c, w) in enumerate(zip(r, widths))))
        if i == 0:
            lines.append("  ".join("-" * w for w in widths))
    return "\n".join(lines)


def targets(times, counters, showcase):
    """(what, value, limit, met) for every target."""
    checks = []

    def ratio(a, b):
        return times[a] / times[b] if a in times and b in times and times[b] else None

    for variant in ("BM_Rescale", "BM_Rescale/frames"):
        r = ratio(variant + "/10000", variant + "/100")
        checks.append(("%s per control, 10,000 / 100" % variant,
                       r / 100 if r is not None else None, 1.5))
    for variant in ("", "/frames"):
        checks.append(("BM_Rescale%s/10000 / BM_RescaleFloor%s/10000" % (variant, variant),
                       ratio("BM_Rescale%s/10000" % variant, "BM_RescaleFloor%s/10000" % variant),
                       1.3))
    for family in LINEAR:
        for variant in (family, family + "/frames"):
            checks.append(("%s, 10,000 / 1,000" % variant,
                           ratio(variant + "/10000", variant + "/1000"), 12.0))
    checks.append(("BM_WndProcUnhandled/64 / BM_CallWindowProcBare",
                   ratio("BM_WndProcUnhandled/64", "BM_CallWindowProcBare"), 1.3))
    record = counters.get("BM_RecordBytes", {}).get("bytes")
    # The headless step's parts, timed in the same iterations (the pass as the form's
    # WM_SIZE, the painting, and the rest: the desktop's drag and its messages).
    for variant in ("", "/frames"):
        step = counters.get("BM_ShowcaseStep%s/1000" % variant, {})
        checks.append(("BM_ShowcaseStep%s/1000 share in the pass (reported only)" % variant,
                       step.get("pass_share"), None))
        checks.append(("BM_ShowcaseStep%s/1000 share in painting (reported only)" % variant,
                       step.get("paint_share"), None))
        checks.append(("BM_ShowcaseStep%s/1000 share in neither: the drag's messages"
                       % variant, step.get("rest_share"), 0.10))
    checks.append(("bytes of a record with its font copy", record, 256))
    texts = counters.get("BM_RecordBytes", {}).get("with_texts")
    if texts is not None:
        checks.append(("  the same with the heap texts of two names (reported only)", texts, None))
    return checks


def run_showcase(bench, showcase, out):
    """Whole-program time and peak memory of `showcase --form` with one drag step."""
    results = []
    for n in (1000, 10000):
        form = os.path.join(out, "form-%d.dfm" % n)
        subprocess.run([bench, "--write-form", str(n), form], check=True)
        # Each run in its own child, so that its peak is its own.
        probe = ("import resource, subprocess, sys, time\n"
                 "t = time.monotonic()\n"
                 "subprocess.run(sys.argv[1:], check=True, stdout=subprocess.DEVNULL)\n"
                 "print(time.monotonic() - t, "
                 "resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)\n")
        line = subprocess.run([sys.executable, "-c", probe, showcase, "--headless", "--form",
                               form, "--step", "client 1500x1200"],
                              check=True, capture_output=True, text=True).stdout.split()
        results.append((n, float(line[0]), int(line[1])))
    return results


def run_window(bench, out):
    """The live drag at each size on a private X server: a list of result dicts."""
    if not (shutil.which("Xvfb") and shutil.which("openbox")):
        return None
    read_fd, write_fd = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1920x1440x24",
                               "-nolisten", "tcp", "-noreset"], pass_fds=(write_fd,),
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_fd)
    number = b""
    with os.fdopen(read_fd, "rb") as f:
        while not number.endswith(b"\n"):
            c = f.read(1)
            if not c:
                break
            number += c
    env = dict(os.environ, DISPLAY=":" + number.decode().strip())
    manager = subprocess.Popen(["openbox", "--sm-disable"], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    results = []
    try:
        for n, steps in ((100, 240), (1000, 240), (10000, 60)):
            # The same steps at the same rate without the window just before, so that both
            # see the machine at one speed.
            headless = subprocess.run([bench, "--headless-drag", str(n), str(steps), "60"],
                                      capture_output=True, text=True).stdout.strip()
            line = subprocess.run([bench, "--window-drag", str(n), str(steps), "60"], env=env,
                                  capture_output=True, text=True).stdout.strip()
            if line:
                r = json.loads(line.splitlines()[-1])
                if headless:
                    r["headless"] = json.loads(headless.splitlines()[-1])
                results.append(r)
    finally:
        for p in (manager, server):
            p.send_signal(signal.SIGTERM)
            p.wait()
    with open(os.path.join(out, "window.json"), "w") as f:
        json.dump(results, f, indent=1)
    return results


def window_table(results):
    rows = [("window path, drag at 60 Hz", "frames/s", "latency median", "95%", "largest",
             "within 16 ms", "longest gap", "CPU per frame", "of it the pass", "headless")]
    for r in results:
        headless = r.get("headless", {}).get("cpu_per_step_ms")
        rows.append(("N=%d" % r["controls"], "%.1f" % r["fps"], "%.1f ms" % r["latency_median_ms"],
                     "%.1f ms" % r["latency_p95_ms"], "%.1f ms" % r["latency_max_ms"],
                     "%.0f%%" % (100 * r["within_16ms"]), "%.0f ms" % r["longest_gap_ms"],
                     "%.1f ms" % r["cpu_per_frame_ms"], "%.1f ms" % r["pass_per_frame_ms"],
                     "%.1f ms" % headless if headless else "-"))
    widths = [max(len(r[i]) for r in rows) for i in range(len(rows[0]))]
    return "\n".join("  ".join(c.ljust(w) if j == 0 else c.rjust(w)
                               for j, (c, w) in enumerate(zip(r, widths))) for r in rows)


def window_targets(results):
    checks = []
    by_n = {r["controls"]: r for r in results}
    if 1000 in by_n:
        r = by_n[1000]
        checks.append(("window, N=1,000: frames a second", r["fps"], 59.0, False))
        checks.append(("window, N=1,000: share of frames within 16 ms of the configure",
                       r["within_16ms"], 1.0, False))
        # A stall: no frame for longer than two frames of the drag.
        checks.append(("window, N=1,000: longest time without a frame, ms", r["longest_gap_ms"],
                       34.0, True))
    if 10000 in by_n:
        checks.append(("window, N=10,000: frames a second", by_n[10000]["fps"], 20.0, False))
    # Against the same steps at the same rate headless, from a fresh start as the window's drag,
    # run just before it.
    for n, r in sorted(by_n.items()):
        step = r.get("headless", {}).get("cpu_per_step_ms")
        if step:
            checks.append(("window CPU per frame / the same drag headless, N=%s" % f"{n:,}",
                           r["cpu_per_frame_ms"] / step, 1.5, True))
    return checks


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--bench", required=True)
    p.add_argument("--showcase")
    p.add_argument("--out", required=True)
    p.add_argument("--results")
    p.add_argument("--no-window", action="store_true", help="leave out the window path")
    a = p.parse_args()
    os.makedirs(a.out, exist_ok=True)
    path = a.results or run_benchmarks(a.bench, a.out)
    times, counters = load(path)

    print("Medians of 3 runs, CPU time, optimised build (%s)\n" % path)
    print(table(times))
    showcase = run_showcase(a.bench, a.showcase, a.out) if a.showcase else []
    if showcase:
        print("\nshowcase --form with one drag step, whole program:")
        for n, seconds, peak_kb in showcase:
            print("  N=%-6d %.2f s, peak memory %.1f MiB" % (n, seconds, peak_kb / 1024))
    window = None if a.no_window else run_window(a.bench, a.out)
    if window:
        print("\n" + window_table(window))
    elif window is None and not a.no_window:
        print("\nwindow path: not measured (needs Xvfb and openbox)")
    print("\nTargets:")
    missed = 0
    for what, value, limit, at_most in window_targets(window or []):
        met = value <= limit if at_most else value >= limit
        missed += not met
        print("  %-62s %8.3g  (%s %g)  %s" % (what, value, "at most" if at_most else "at least",
                                              limit, "met" if met else "MISSED"))
    for what, value, limit in targets(times, counters, showcase):
        if limit is None:
            if value is not None:
                print("  %-62s %8s" % (what, "%.0f" % value if value >= 100 else "%.3g" % value))
            continue
        if value is None:
            print("  %-62s not measured" % what)
            missed += 1
            continue
        met = value <= limit
        missed += not met
        shown = "%.0f" % value if limit >= 100 else "%.3g" % value
        print("  %-62s %8s  (at most %g)  %s" % (what, shown, limit, "met" if met else "MISSED"))
    print("\n%s" % ("Every target is met." if not missed else "%d target(s) missed." % missed))


if __name__ == "__main__":
    main()
