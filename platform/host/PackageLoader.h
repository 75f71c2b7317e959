// Loading and unloading packages, as the host's package loader does: the required
// packages first, then the package, then its Initialize, which starts its units; its
// classes are then registered, so that form files find them by name. Unloading
// reverses every step. A file that is not a package of this process's flavour is
// refused with EPackageError, whose message is one line naming the file.
#pragma once

#include "host/TPackage.h"

#include <string>
#include <vector>

// Loads the package at Path, or counts one more load of a package already loaded.
TPackage* LoadPackage(const std::string& Path);
// Undoes one load; the last one finalizes and unloads the package.
void UnloadPackage(TPackage* Package);
const std::vector<TPackage*>& LoadedPackages();

// This process's flavour: its bitness, and the width of its strings (1 or 2).
int ProcessBits();
int ProcessCharSize();
// The designer program that loads packages of a flavour; empty when there is none.
std::string DesignerName(int Bits, int CharSize);
// "64-bit package with UTF-16 strings", for messages.
std::string FlavourName(int Bits, int CharSize);
// Where the run-time library of this process lies: required packages not found
// beside a package are looked for in packages/ there (as installed), in packages/
// beside it (as built) and there. A required package must be the process's own
// run-time library or VCL stand-in, never another copy of them.
std::string RuntimeDirectory();
