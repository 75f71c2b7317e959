// Form files of any size for the benchmarks, in the mix of a large real form:
// 40% labels, 20% buttons, 30% edits, 10% panels, every seventh control with a
// font of its own, and one TScalvane.
#pragma once

#include <string>

struct TFormShape {
    int Controls = 100;
    // Controls / 10 frames of ten controls each instead of plain controls.
    bool Frames = false;
};

// The designed client area of every generated form.
constexpr int BenchClientWidth = 1000;
constexpr int BenchClientHeight = 800;

// The text form file; RootClass must publish a TScalvane field named Scalvane1.
std::string GenerateForm(const TFormShape& Shape, const std::string& RootClass = "TBenchForm");
