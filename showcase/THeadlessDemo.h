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
    virtual ~THeadlessDemo() = default;
    // Shows the form and runs every step; stops early when a step ends the program.
    void Run();

protected:
    virtual void ShowForm();
    virtual void RunStep(const TShowcaseStep& Step);
    // The dump and the snapshot of step Number, as the options ask.
    void Report(int Number, const std::string& Action);
    int StepCount() const { return FStepCount; }

private:
    void DumpLayout(int Number, const std::string& Action);

    TCustomForm* FForm;
    const TShowcaseOptions& FOptions;
    std::ostream& FOut;
    int FStepCount = 0;
};

// The snapshot file for step Number: "%d" in the pattern becomes the number.
std::string SnapshotPath(const std::string& Pattern, int Number);
