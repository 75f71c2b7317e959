// What the host's tests share: where this flavour's packages are, reading and
// patching package files, and running the designer command.
#pragma once

#include "support/DesktopFixture.h"

#include <cstdint>
#include <string>
#include <vector>

namespace HostTest {
// The packages built in this flavour, by file name, in the order of the release table.
std::vector<std::string> Packages();
std::string PackagePath(const std::string& FileName);
// The flavour's newest package: the one its designer loads by itself.
std::string OwnPackage();

std::string ReadFile(const std::string& Path);
void WriteFile(const std::string& Path, const std::string& Data);
// A fresh directory for one test's files.
std::string TempDir();
// Copies a package, with Patch applied to its bytes, into Dir; returns the path.
std::string PatchedCopy(const std::string& FileName, const std::string& Dir,
                        void (*Patch)(std::string& Bytes));

struct TRun {
    int Status;
    std::string Out, Err;
};
TRun RunDesigner(const std::vector<std::string>& Args);
std::vector<std::string> Lines(const std::string& Text);
} // namespace HostTest
