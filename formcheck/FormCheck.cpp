// formcheck: tells, before a form ships, where its layout will go wrong with the
// component, at the sizes and screens it will meet.
#include "TCheckSheet.h"
#include "TFindingReport.h"
#include "TFormChecker.h"

#include "cmdline/TOptionParser.h"
#include "display/TFaceMeasure.h"
#include "display/TFontMapping.h"
#include "start/TPlatform.h"

#include <iostream>

namespace {
// The units end however the work ends; then cairo may let go of its fonts.
struct TProgramEnd {
    // Runs when the work's scope is left, by an exception too. The object is declared before the
    // checker and its results, so C++ destroys those first and the pictures are gone before the
    // platform stops.
    ~TProgramEnd() {
        TPlatform::Stop();
        TFontMapping::ReleaseCaches();
    }
};

// Splits at each comma and hands each part to ParseIntIn with the range 48 to 480. Text without a
// comma still gives one part, so a returned list is never empty; the checker counts on that, as it
// takes the first entry without asking.
std::vector<int> ParseDpis(const std::string& Text) {
    std::vector<int> R;
    size_t Start = 0;
    while (true) {
        const size_t End = Text.find(',', Start);
        // With "96,120" the first comma is at 2, so "96" is taken and Start becomes 3; the next
        // search finds none and the rest, "120", is the last part.
        R.push_back(
            ParseIntIn(Text.substr(Start, End == std::string::npos ? End : End - Start), 48, 480));
        if (End == std::string::npos) return R;
        Start = End + 1;
    }
}
} // namespace

int main(int argc, char** argv) {
    // The option callbacks below fill these locals by reference, so they stand before the parser
    // and outlive it.
    TCheckOptions Options;
    std::vector<std::string> Forms;
    bool Strict = false, Json = false, ScreensGiven = false;
    std::string Sheet;
    TOptionParser Parser(
        "formcheck",
        "FORM... [--add-scalvane] [--sizes LIST] [--dpi LIST] [--screen WxH]... [--strict] "
        "[--format text|json] [--sheet FILE.png]",
        "Drives each form with its TScalvane through a series of sizes at each screen\n"
        "pixels-per-inch setting, every series starting and ending at the design size,\n"
        "and reports, one line each, where the layout goes wrong.");
    Parser.AddOperand(
        "FORM", "a form file, text or binary", [&](const std::string& V) { Forms.push_back(V); },
        true);
    Parser.AddFlag("--add-scalvane",
                   "give a form without a TScalvane one, with the form's design metrics, as "
                   "the designer would",
                   [&] { Options.AddScalvane = true; });
    Parser.AddValue("--sizes", "LIST",
                    "the sizes of each series (default 0.5x,0.75x,1.5x,2x,min,max,maximized)",
                    "a comma-separated list of factors of the design size (0.5x), client sizes "
                    "(800x600), min, max and maximized",
                    [&](const std::string& V) { Options.Sizes = TCheckSize::ParseList(V); });
    Parser.AddValue("--dpi", "LIST", "the screens' pixels per inch (default 96,120,144,192)",
                    "a comma-separated list of whole numbers from 48 to 480",
                    [&](const std::string& V) { Options.Dpis = ParseDpis(V); });
    Parser.AddValue("--screen", "WxH",
                    "a screen to maximize the form on, again for more (default 1366x768 and "
                    "3840x2160); the sizes are dragged on the largest",
                    "two whole numbers from 200 to 8192 around an x", [&](const std::string& V) {
                        // The first --screen drops the default screens and later ones only add, so
                        // giving 800x600 and then 1024x768 leaves exactly those two.
                        if (!ScreensGiven) Options.Screens.clear();
                        ScreensGiven = true;
                        int W = 0, H = 0;
                        ParsePairIn(V, 'x', 200, 8192, W, H);
                        Options.Screens.emplace_back(W, H);
                    });
    Parser.AddFlag("--strict", "exit with status 1 on a warning too", [&] { Strict = true; });
    Parser.AddValue("--format", "FORMAT", "the report's form (default text)", "text or json",
                    [&](const std::string& V) {
                        // The comparison is exact, so "JSON" in capitals is refused like an
                        // unknown word.
                        if (V != "text" && V != "json") throw EUsage("");
                        Json = V == "json";
                    });
    Parser.AddValue("--sheet", "FILE.png",
                    "also write a picture of every size checked, the findings' controls framed "
                    "in red and numbered as in the report",
                    "a file name", [&](const std::string& V) { Sheet = V; });
    Parser.AddNotes("Exit status: 0 when nothing worse than a note (or, without --strict, a\n"
                    "warning) was found, 1 otherwise or when the work failed, 2 for a bad\n"
                    "command line.");
    int Status = 0;
    // Status is set by the last statement of the work; if an exception ends the work sooner it
    // stays 0, and the result of RunTool decides the exit status instead.
    const int Ran = RunTool(Parser, argc, argv, [&] {
        // Known only once the whole command line is read, as --sheet may stand anywhere on it.
        // Without a sheet no pictures are rendered.
        Options.Pictures = !Sheet.empty();
        // Text is measured with the faces it is drawn in, as the previewer measures it.
        TFaceMeasure::InstallForProgram();
        TPlatform::Start();
        TProgramEnd End;
        TFormChecker Checker(Options);
        std::vector<TFormCheck> Checks;
        for (const std::string& Form : Forms)
            Checks.push_back(Checker.Check(Form));
        // Has to come before the report and the sheet: both print the number, which is 0 until
        // now.
        TFindingReport::Number(Checks);
        if (Json)
            TFindingReport::WriteJson(Checks, std::cout);
        else
            TFindingReport::WriteText(Checks, std::cout);
        // The report is pushed out before the sheet is begun, so a sheet that cannot be written
        // still leaves the findings on the output.
        std::cout.flush();
        if (!Sheet.empty()) TCheckSheet::Write(Checks, Sheet);
        Status = TFindingReport::ExitStatus(Checks, Strict);
    });
    return Ran != 0 ? Ran : Status;
}
