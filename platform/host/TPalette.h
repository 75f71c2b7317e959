// The designer's component palette: the packages it loaded, each asked to
// Register, and what they registered: a class on a page, shown with the bitmap
// resource of the package named like the class in capitals.
#pragma once

#include "rtl/String.h"

#include <string>
#include <vector>

class TMetaClass;
class TPackage;

class TPalette {
public:
    struct TImage {
        int Width = 0;
        int Height = 0;
        int BitsPerPixel = 0; // 0 when the package has no image for the class
    };
    struct TEntry {
        String Page;
        TMetaClass* Class;
        TPackage* Package;
        TImage Image;
    };

    // Becomes the receiver of RegisterComponents while it lives.
    TPalette();
    ~TPalette();
    TPalette(const TPalette&) = delete;
    TPalette& operator=(const TPalette&) = delete;

    // Loads a package and calls its Register; EPackageError (the package unloaded
    // again) when it cannot be loaded or registers nothing.
    TPackage* LoadPackage(const std::string& Path);
    // Takes the package's classes off the palette and unloads it.
    void UnloadPackage(TPackage* Package);

    const std::vector<TEntry>& Entries() const { return FEntries; }
    // The palette's class of that name (case-insensitive); nullptr when none.
    TMetaClass* FindClass(const String& ClassName) const;

private:
    void Add(const String& Page, const std::vector<TMetaClass*>& Classes);

    std::vector<TPackage*> FPackages;
    std::vector<TEntry> FEntries;
    TPackage* FRegistering = nullptr;
};
