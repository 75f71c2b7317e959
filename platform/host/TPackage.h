// A package loaded into this process: its file's description, the library's handle
// and unit table, and what loading it registered. Made and freed by the loader
// (PackageLoader.h) only.
#pragma once

#include "host/TPackageFile.h"
#include "host/TPackageInfoTable.h"

#include <string>
#include <vector>

class TPackage {
public:
    const std::string& Path() const { return FPath; }
    const std::string& FileName() const { return FFileName; }
    const TPackageFile& File() const { return FFile; }
    const TPackageInfo& Info() const { return FInfo; }
    const TPackageInfoTable& Table() const { return *FTable; }
    // An exported symbol of the package; nullptr when it exports none of that name.
    void* Symbol(const char* Name) const;

private:
    friend TPackage* LoadPackage(const std::string& Path);
    friend void UnloadPackage(TPackage* Package);
    TPackage() = default;

    std::string FPath; // as resolved, so that a second load finds it
    std::string FFileName;
    TPackageFile FFile;
    TPackageInfo FInfo;
    void* FHandle = nullptr;
    const TPackageInfoTable* FTable = nullptr;
    int FLoadCount = 0;
    std::vector<void*> FRequired;
    std::vector<TMetaClass*> FClasses;
};
