// The start and the end of a program of the user's, so that its main is a few lines:
//
//   int main() {
//       TPlatform::Start();
//       Application->CreateForm(Form1);
//       return TPlatform::Run();
//   }
//
// Linked into the program itself (a static library): the units it starts are those
// of the program's own module.
#pragma once

class TPlatform {
public:
    // Starts the desktop, the linked units in dependency order and the application
    // object, once per program. The desktop keeps what was set on Desktop::Get()
    // before; without a display the forms are shown on the desktop alone (headless).
    // For real windows, open the X server's display (display/x11/TX11Display.h) and
    // read its facts before Start, and attach it once the forms exist, as the
    // showcase does.
    static void Start();
    // Runs the message loop until the main form closes (or, headless, until nothing is
    // left to deliver), then frees the application's forms and ends the units in
    // reverse order. Returns the program's exit status.
    static int Run();
    // Frees the forms and ends the units without running the loop: for a program that
    // leaves early. Run calls it; a second call does nothing.
    static void Stop();
};
