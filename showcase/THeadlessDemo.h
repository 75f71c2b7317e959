// Runs the showcase without a window on screen: the form is shown on the desktop
// stand-in, the steps act on it as a user and the window manager would, and after
// the first show and every step the layout can be printed and the client area
// written as a PNG file.
#pragma once

#include "TShowcaseOptions.h"

#include <ostream>

class TCustomForm;

class THeadlessDemo {
public:
    THeadlessDemo(TCustomForm* Form, const TShowcaseOptions& Options, std::ostream& Out);
    // Shows the form and runs every step; stops early when a step ends the program.
    void Run();

private:
    void RunStep(const TShowcaseStep& Step);
    void Report(int Number, const std::string& Action);
    void DumpLayout(int Number, const std::string& Action);

    TCustomForm* FForm;
    const TShowcaseOptions& FOptions;
    std::ostream& FOut;
};

// The snapshot file for step Number: "%d" in the pattern becomes the number.
std::string SnapshotPath(const std::string& Pattern, int Number);
