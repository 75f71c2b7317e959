// The sheet: every form at every size checked, side by side, one row per series,
// each finding's controls framed in red and numbered as in the text report.
#pragma once

#include "TFormChecker.h"

#include <string>
#include <vector>

class TCheckSheet {
public:
    // Writes the sheet of Checks (their findings numbered) to Path as PNG.
    // Exception naming the path when it cannot be written.
    static void Write(const std::vector<TFormCheck>& Checks, const std::string& Path);
};
