// The showcase's command line: the desktop it runs on, the steps it drives the form
// through, and what it reports after each.
#pragma once

#include "cmdline/TOptionParser.h"

#include <optional>
#include <string>
#include <vector>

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
    bool Themed = false; // the painter's look: the host's themed controls, not its classic ones

    // Declares every option on Parser, each writing into this object.
    void AddTo(TOptionParser& Parser);
    // What only the options together can tell: a taskbar that leaves no work area,
    // form options without a form file. Raises EUsage.
    void Check() const;

    // Raises EUsage naming the step and what it may be.
    static TShowcaseStep ParseStep(const std::string& Text);
};
