// The showcase's command line:
//   showcase [--headless] [--form FILE [--add-scalvane] [--strict] [--codepage N]]
//            [desktop options] [--step ACTION]... [--dump] [--snapshot PATTERN]
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// A bad option or step; what() names it.
class EUsage : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One step, checked when the command line is read.
struct TShowcaseStep {
    enum TKind {
        skClient,
        skDrag,
        skMaximize,
        skMinimize,
        skRestore,
        skMove,
        skClick,
        skHide,
        skShow
    };
    TKind Kind = skShow;
    std::string Text = {}; // as given, for the dump
    int A = 0, B = 0;      // client W H, drag DX DY, move X Y
    unsigned Edge = 0;     // drag: the WMSZ_ value
    std::string Name = {}; // click
};

struct TShowcaseOptions {
    bool Headless = false;
    std::optional<std::string> FormFile;
    bool AddScalvane = false;
    bool Strict = false;
    int CodePage = 0; // 0: the desktop's, from the locale
    std::optional<std::pair<int, int>> Screen;
    std::optional<int> Dpi;
    std::optional<std::pair<unsigned, int>> Taskbar; // ABE_ edge and thickness
    bool NoTaskbar = false;
    bool AutoHide = false;
    std::optional<std::pair<int, int>> OsVersion;
    std::optional<std::string> Locale;
    bool NoDwm = false;
    bool NoComposition = false;
    std::vector<TShowcaseStep> Steps;
    bool Dump = false;
    std::optional<std::string> SnapshotPattern;

    // Raises EUsage for anything it does not know.
    static TShowcaseOptions Parse(const std::vector<std::string>& Args);
    static TShowcaseStep ParseStep(const std::string& Text);
};
