// The standard controls, registered so that form files can name them.
#pragma once

// Registers every standard control class. Nothing is registered merely because
// the library is loaded; the class registry calls this before its first lookup.
void RegisterStdClasses();
