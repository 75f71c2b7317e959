#!/usr/bin/env python3
"""Runs scalvane-bench and prints what `make bench` reports: the table of costs,
the ratios with their targets and whether each holds, and the showcase's time
and peak memory on generated forms. Only the standard library is used.

    report.py --bench PATH --showcase PATH --out DIR [--results JSON]

With --results the benchmarks are not run again; the file is read instead.
"""
import argparse
import json
import os
import subprocess
import sys

SIZES = (100, 1000, 10000)
# Families shown in the table, in this order; each also with "/frames".
FAMILIES = ("BM_Rescale", "BM_RescaleFloor", "BM_RescaleLinearScan", "BM_Loaded",
            "BM_LoadForm", "BM_FreeForm", "BM_LoadRuntimeForm", "BM_FreeRuntimeForm",
            "BM_DynamicAdd", "BM_DynamicDelete", "BM_ShowcaseStep", "BM_ShowcasePaint")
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
    for variant in ("", "/frames"):
        checks.append(("BM_Rescale%s/1000 as a share of BM_ShowcaseStep%s/1000" % (variant, variant),
                       ratio("BM_Rescale%s/1000" % variant, "BM_ShowcaseStep%s/1000" % variant),
                       0.10))
    record = counters.get("BM_RecordBytes", {}).get("bytes")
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


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--bench", required=True)
    p.add_argument("--showcase")
    p.add_argument("--out", required=True)
    p.add_argument("--results")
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
    print("\nTargets:")
    missed = 0
    for what, value, limit in targets(times, counters, showcase):
        if limit is None:
            print("  %-62s %8.0f" % (what, value))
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
