// Drives one form file, with its real TScalvane, through a series of sizes at each
// screen pixels-per-inch setting on the desktop stand-in, as a user's screens and
// drags would, and finds where its layout goes wrong: the component inert, a
// Scaled form corrected twice, text that no longer fits, controls that overlap or
// leave the client area, controls not back at their design bounds, exclusion
// names that act on nothing, size limits against the design size, fonts at 1.
//
// The form is read afresh for every pixels-per-inch setting, since the library
// and the component both adapt it once, as it loads. Each series starts and ends
// at the design size.
#pragma once

#include "TCheckSize.h"
#include "TFinding.h"
#include "display/TImageSurface.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class TCustomForm;
class TScalvane;

struct TCheckOptions {
    bool AddScalvane = false;
    std::vector<TCheckSize> Sizes = TCheckSize::Defaults();
    std::vector<int> Dpis = {96, 120, 144, 192};
    std::vector<std::pair<int, int>> Screens = {{1366, 768}, {3840, 2160}};
    int CodePage = 0;      // of text form files; 0: the desktop's, from the locale
    bool Pictures = false; // keep a picture of every size for the sheet
};

// A picture of the form at one size of one series, scaled down for the sheet.
struct TCheckPicture {
    std::shared_ptr<TImageSurface> Image;
    double Scale = 1.0; // of the picture against the client area
    std::string Label;
};

struct TFormCheck {
    std::string Form;
    std::vector<TFinding> Findings;
    // One row per series (pixels per inch), one picture per size, when asked.
    std::vector<std::string> RowLabels;
    std::vector<std::vector<TCheckPicture>> Rows;
};

class TFormChecker {
public:
    explicit TFormChecker(const TCheckOptions& Options);
    // Checks the form file at Path; a file that cannot be read is an error finding.
    TFormCheck Check(const std::string& Path);

private:
    struct TEntry; // one control of the form, in the order of the control tree
    struct TPlace; // where a control is and how it looks at one moment
    using TSnapshot = std::vector<TPlace>;
    struct TSeries;

    TCustomForm* LoadAt(const std::string& Path, int Dpi, int& Placeholders);
    void CheckFormOnce(TCustomForm* Form, TScalvane* S);
    void RunSeries(const std::string& Path, int Dpi, int Row);
    void Add(TSeverity Severity, const std::string& Kind, int Dpi, const std::string& Size,
             const std::string& Control, const std::string& Message, int Row = -1, int Column = -1,
             std::vector<RECT> Frames = {});

    const TCheckOptions& FOptions;
    TFormCheck FResult;
};
