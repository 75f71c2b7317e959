// formcheck's report: numbers the findings of every form, writes them one line
// each or as JSON, and says what the exit status is.
#pragma once

#include "TFormChecker.h"

#include <ostream>
#include <vector>

class TFindingReport {
public:
    // Numbers the findings of Checks from 1, in order, for the text and the sheet.
    static void Number(std::vector<TFormCheck>& Checks);
    // "[N] FORM: SEVERITY: CONTROL at DPI, SIZE: MESSAGE", then one summary line.
    static void WriteText(const std::vector<TFormCheck>& Checks, std::ostream& Out);
    static void WriteJson(const std::vector<TFormCheck>& Checks, std::ostream& Out);
    // 1 when a finding is an error, or with Strict a warning; else 0.
    static int ExitStatus(const std::vector<TFormCheck>& Checks, bool Strict);
};
