// One thing formcheck found on a form: how bad it is, where it shows (form file,
// pixels per inch, size, control) and what the figures are.
#pragma once

#include "win/WinDef.h"

#include <string>
#include <vector>

enum class TSeverity { Error, Warning, Note };

const char* SeverityName(TSeverity Severity);

struct TFinding {
    TSeverity Severity = TSeverity::Warning;
    std::string Kind;    // a short fixed word for tools: "overlap", "text-fit", ...
    std::string Form;    // the form file as named on the command line
    int Dpi = 0;         // 0: not tied to one pixels-per-inch setting
    std::string Size;    // the size of the series it shows at, empty when none
    std::string Control; // the control (or controls, "A, B"), empty for the form
    std::string Message;
    int Number = 0; // its number in the report and on the sheet, from 1
    // Where the sheet frames it: the picture (row of the form's series, column of
    // the size) and the controls' rectangles in that picture's client area.
    int Row = -1, Column = -1;
    std::vector<RECT> Frames;
};
