// One size of a series that formcheck drives a form through, as --sizes names it.
#pragma once

#include <string>
#include <vector>

struct TCheckSize {
    enum TKind {
        ckDesign,   // the design client size at the screen's pixels per inch
        ckFactor,   // a multiple of it: "0.5x"
        ckClient,   // a client size: "800x600"
        ckMin,      // the form's smallest window: its minimum, or the window manager's
        ckMax,      // the form's largest window, when it has a maximum
        ckMaximized // maximized on each screen of --screen
    };
    TKind Kind = ckDesign;
    double Factor = 1.0;
    int Width = 0, Height = 0;
    std::string Text; // as given

    // "0.5x", "800x600", "min", "max" or "maximized"; EUsage for anything else.
    static TCheckSize Parse(const std::string& Text);
    // A comma-separated list of them.
    static std::vector<TCheckSize> ParseList(const std::string& Text);
    // 0.5x, 0.75x, 1.5x, 2x the design size, the limits, maximized.
    static std::vector<TCheckSize> Defaults();
};
