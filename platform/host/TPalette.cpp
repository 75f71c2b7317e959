/*
 * Keeps the list of component classes that loaded packages register, each with its page, package
 * and image size. LoadPackage sets FRegistering and calls the package's Register; the
 * registrations come back through the hook set in the constructor into Add, which files each class
 * under FRegistering. Outside a Register call Add refuses. A package joins FPackages only after
 * its Register has succeeded.
 */
#include "host/TPalette.h"

#include "host/EPackageError.h"
#include "host/PackageFormat.h"
#include "host/PackageLoader.h"
#include "rtl/SysUtils.h"
#include "vcl/classes/RegisterComponents.h"
#include "vcl/classes/TMetaClass.h"

#include <algorithm>
#include <cstring>

namespace {
// Width, height and depth from a bitmap resource's header; none when it is too
// short to hold one.
TPalette::TImage ImageOf(const TPackageResource* Bitmap) {
    TPalette::TImage I;
    // The offsets are those of BITMAPINFOHEADER, 40 bytes long with little-endian fields: width at
    // 4, height at 8, bit count at 14. Hex bytes 20 00 00 00 at offset 4 give a width of 32.
    if (!Bitmap || Bitmap->Data.size() < 40) return I;
    auto At = [&](size_t Offset, size_t Size) {
        uint32_t V = 0;
        for (size_t K = 0; K < Size; ++K)
            V |= static_cast<uint32_t>(static_cast<uint8_t>(Bitmap->Data[Offset + K])) << (8 * K);
        return V;
    };
    I.Width = static_cast<int>(At(4, 4));
    I.Height = static_cast<int>(At(8, 4));
    I.BitsPerPixel = static_cast<int>(At(14, 2));
    return I;
}
} // namespace

TPalette::TPalette() {
    SetRegisterComponentsProc([this](const String& Page, const std::vector<TMetaClass*>& Classes) {
        Add(Page, Classes);
    });
}

TPalette::~TPalette() {
    // UnloadPackage removes the package from FPackages, which ends the loop; taking the last one
    // unloads in reverse order of loading.
    while (!FPackages.empty())
        UnloadPackage(FPackages.back());
    SetRegisterComponentsProc(nullptr);
}

void TPalette::Add(const String& Page, const std::vector<TMetaClass*>& Classes) {
    if (!FRegistering) throw EComponentError(_D("Invalid component registration"));
    for (TMetaClass* C : Classes) {
        String Upper = AnsiUpperCase(C->ClassName());
        const TPackageResource* Bitmap =
            FRegistering->File().Find(PackageFormat::RT_BITMAP, StringToUTF8(Upper));
        FEntries.push_back({Page, C, FRegistering, ImageOf(Bitmap)});
    }
}

TPackage* TPalette::LoadPackage(const std::string& Path) {
    TPackage* P = ::LoadPackage(Path);
    if (std::find(FPackages.begin(), FPackages.end(), P) != FPackages.end()) {
        ::UnloadPackage(P); // already on the palette: one load is enough
        return P;
    }
    auto Register = reinterpret_cast<TRegisterProc>(P->Symbol("Register"));
    size_t Before = FEntries.size();
    try {
        if (!Register) throw EPackageError::InFile(P->FileName(), "it has no Register procedure");
        FRegistering = P;
        Register();
        FRegistering = nullptr;
        if (FEntries.size() == Before)
            throw EPackageError::InFile(P->FileName(), "its Register registered nothing");
    } catch (const Exception& E) {
        // The name is copied because unloading may free P, and the new entries go first because
        // they point to it.
        std::string Name = P->FileName();
        FRegistering = nullptr;
        FEntries.resize(Before);
        ::UnloadPackage(P);
        if (dynamic_cast<const EPackageError*>(&E)) throw;
        throw EPackageError::InFile(Name, std::string("Register failed: ") + E.what());
    }
    FPackages.push_back(P);
    return P;
}

void TPalette::UnloadPackage(TPackage* Package) {
    // The entries hold plain pointers to the package and its classes, so they go before the
    // unload.
    std::erase_if(FEntries, [&](const TEntry& E) { return E.Package == Package; });
    std::erase(FPackages, Package);
    ::UnloadPackage(Package);
}

TMetaClass* TPalette::FindClass(const String& ClassName) const {
    for (const TEntry& E : FEntries)
        if (SameText(E.Class->ClassName(), ClassName)) return E.Class;
    return nullptr;
}
