// Runs the showcase in a real window on an X server: the form is shown through the
// display backend, every step is carried out through the server as a user's tools
// would (the window manager is asked for a size, a state, a place; a click is sent
// to the window), and the dump after it shows what the real window has. After the
// steps the program is the user's until the window closes; each change the user or
// the window manager makes is reported as a step "window" of its own.
#pragma once

#include "THeadlessDemo.h"

class TX11Display;
class TX11Window;

class TWindowDemo : public THeadlessDemo {
public:
    TWindowDemo(TCustomForm* Form, const TShowcaseOptions& Options, std::ostream& Out,
                TX11Display& Display);
    // After Run: reports what the user does while the application's loop waits.
    void ReportUserChanges();

protected:
    void ShowForm() override;
    void RunStep(const TShowcaseStep& Step) override;

private:
    TX11Window& Window() const;

    TCustomForm* FForm;
    TX11Display& FDisplay;
};
