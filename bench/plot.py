#!/usr/bin/env python3
"""Draws the cost per control against the number of controls from the results
that `make bench` writes (Google Benchmark's JSON), as an SVG picture. Both
axes are logarithmic: a flat line is a linear cost, a rising one is not.

    plot.py RESULTS.json OUT.svg
"""
import json
import math
import sys

SERIES = (("BM_Rescale", "rescale pass", "#1f77b4"),
          ("BM_RescaleFloor", "the same setters alone", "#7f7f7f"),
          ("BM_RescaleLinearScan", "rescale pass, plain scans", "#d62728"),
          ("BM_LoadForm", "reading the form file", "#2ca02c"),
          ("BM_FreeForm", "freeing the form", "#9467bd"),
          ("BM_ShowcaseStep", "showcase drag step", "#ff7f0e"))
SIZES = (100, 1000, 10000)
W, H = 720, 440
LEFT, RIGHT, TOP, BOTTOM = 70, 230, 30, 50


def medians(path):
    scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}
    with open(path) as f:
        data = json.load(f)
    out = {}
    for b in data["benchmarks"]:
        if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
            continue
        out[b.get("run_name", b["name"])] = b["cpu_time"] * scale[b["time_unit"]]
    return out


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    times = medians(sys.argv[1])
    points = {}
    for family, _, _ in SERIES:
        pts = [(n, times["%s/%d" % (family, n)] / n) for n in SIZES
               if "%s/%d" % (family, n) in times]
        if pts:
            points[family] = pts
    values = [v for pts in points.values() for _, v in pts]
    lo = 10 ** math.floor(math.log10(min(values)))
    hi = 10 ** math.ceil(math.log10(max(values)))
    if hi == lo:
        hi = lo * 10

    def x(n):
        return LEFT + (math.log10(n) - 2) / 2 * (W - LEFT - RIGHT)

    def y(v):
        return TOP + (math.log10(hi) - math.log10(v)) / (math.log10(hi) - math.log10(lo)) * \
            (H - TOP - BOTTOM)

    svg = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
           'font-family="DejaVu Sans, sans-serif" font-size="12">' % (W, H),
           '<rect width="100%" height="100%" fill="white"/>',
           '<text x="%d" y="18" font-size="14">Cost per control against the number of '
           'controls</text>' % LEFT]
    decade = lo
    while decade <= hi * 1.0001:
        svg.append('<line x1="%d" x2="%d" y1="%.1f" y2="%.1f" stroke="#ddd"/>'
                   % (LEFT, W - RIGHT, y(decade), y(decade)))
        label = ("%g us" % decade) if decade >= 1 else ("%g ns" % (decade * 1000))
        svg.append('<text x="%d" y="%.1f" text-anchor="end">%s</text>'
                   % (LEFT - 6, y(decade) + 4, label))
        decade *= 10
    for n in SIZES:
        svg.append('<line x1="%.1f" x2="%.1f" y1="%d" y2="%d" stroke="#ddd"/>'
                   % (x(n), x(n), TOP, H - BOTTOM))
        svg.append('<text x="%.1f" y="%d" text-anchor="middle">%s</text>'
                   % (x(n), H - BOTTOM + 18, "{:,}".format(n)))
    svg.append('<text x="%.1f" y="%d" text-anchor="middle">controls on the form</text>'
               % ((LEFT + W - RIGHT) / 2, H - 12))
    for i, (family, label, colour) in enumerate(SERIES):
        if family not in points:
            continue
        pts = points[family]
        svg.append('<polyline fill="none" stroke="%s" stroke-width="2" points="%s"/>'
                   % (colour, " ".join("%.1f,%.1f" % (x(n), y(v)) for n, v in pts)))
        for n, v in pts:
            svg.append('<circle cx="%.1f" cy="%.1f" r="3" fill="%s"/>' % (x(n), y(v), colour))
        ly = TOP + 10 + i * 20
        svg.append('<line x1="%d" x2="%d" y1="%d" y2="%d" stroke="%s" stroke-width="2"/>'
                   % (W - RIGHT + 15, W - RIGHT + 35, ly, ly, colour))
        svg.append('<text x="%d" y="%d">%s</text>' % (W - RIGHT + 40, ly + 4, label))
    svg.append("</svg>")
    with open(sys.argv[2], "w") as f:
        f.write("\n".join(svg) + "\n")


if __name__ == "__main__":
    main()
