// The package loader: required packages, Initialize and the class registry on load,
// the reverse on unload, and one-line refusals of files that are no package of ours.
#include "host/EPackageError.h"
#include "host/HostTest.h"
#include "host/PackageExports.h"
#include "host/PackageFormat.h"
#include "host/PackageLoader.h"
#include "host/TPackageFile.h"
#include "host/TPackageInfoTable.h"
#include "rtl/TList.h"
#include "vcl/classes/ClassRegistry.h"
#include "vcl/classes/TComponent.h"
#include "vcl/classes/TMetaClass.h"
#include "win/Windows.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <filesystem>

using namespace HostTest;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

namespace {
class LoaderTest : public DesktopFixture {
protected:
    void TearDown() override {
        EXPECT_TRUE(LoadedPackages().empty());
        DesktopFixture::TearDown();
    }
};

size_t InfoAt(const std::string& Bytes) {
    size_t At = Bytes.find("SPKI");
    EXPECT_NE(At, std::string::npos);
    return At;
}
void OtherMachine(std::string& B) {
    B[18] = 40; // ARM
    B[19] = 0;
}
void NoInitialize(std::string& B) {
    for (size_t At = 0; (At = B.find(std::string("\0Initialize\0", 12), At)) != std::string::npos;)
        B[++At] = 'J';
}
void LyingInfo(std::string& B) {
    size_t At = InfoAt(B) + 12; // the count of required packages
    B.replace(At, 4, "\xF0\xFF\xFF\x00", 4);
}
void OtherStrings(std::string& B) {
    size_t At = InfoAt(B) + 8;
    B[At] = B[At] == 1 ? 2 : 1;
}
void MissingRequired(std::string& B) {
    B[InfoAt(B) + 17] = 'x'; // the first letter of the first required package
}
void NotModuleTypePackage(std::string& B) {
    B[InfoAt(B) + 7] = 0; // the flags' top byte
}
} // namespace

// The instance list is watched through a handle of our own, which keeps the library
// mapped between the loader's loads.
TEST_F(LoaderTest, LoadingAndUnloadingTwiceStartsAndEndsTheUnitEachTime) {
    const std::string Path = PackagePath(OwnPackage());
    void* Watch = dlopen(Path.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(Watch, nullptr) << dlerror();
    auto** List = static_cast<TList**>(dlsym(Watch, "InstanceList"));
    ASSERT_NE(List, nullptr);
    EXPECT_EQ(*List, nullptr); // mapping the file starts nothing
    for (int Round = 0; Round < 2; ++Round) {
        SCOPED_TRACE(Round);
        TPackage* P = LoadPackage(Path);
        ASSERT_NE(*List, nullptr);
        EXPECT_EQ((*List)->Count(), 0);
        TMetaClass* C = GetClass(_D("TScalvane"));
        ASSERT_NE(C, nullptr);
        // The package's classes derive from the program's own: one VCL in the process.
        EXPECT_EQ(C->ClassParent(), &TComponent::StaticClass());
        EXPECT_EQ(LoadPackage(Path), P); // a second load of a loaded package counts
        UnloadPackage(P);
        EXPECT_NE(*List, nullptr);
        UnloadPackage(P);
        EXPECT_EQ(*List, nullptr);
        EXPECT_EQ(GetClass(_D("TScalvane")), nullptr);
    }
    dlclose(Watch);
}

// Programs built with run-time packages bind to the unit's names, so they are there
// in every package, as are the entry points and the main unit's routines that the
// host's package linker exports for the package's product line.
TEST_F(LoaderTest, EveryPackageExportsWhatItsProductLinesPackagesExport) {
    const char* const UnitNames[] = {"InstanceList",
                                     "TypeInfoTResizeFormPos",
                                     "TypeInfoTCtrlInfo",
                                     "TypeInfoPCtrlInfo",
                                     "TypeInfoTScalvane",
                                     "_Z24TypeInfoTExitResizeEventv",
                                     "_ZN9TScalvane11StaticClassEv",
                                     "_ZN9TScalvaneC1EP10TComponent",
                                     "_ZN9TScalvaneD1Ev",
                                     "_ZN9TScalvane10DynamicAddEv",
                                     "_ZN9TScalvane13DynamicDeleteEv",
                                     "_ZN9TScalvane15SetFormMaxWidthEi",
                                     "_Z22ScalvaneInitializationv",
                                     "_Z20ScalvaneFinalizationv",
                                     "Register"};
    for (const std::string& File : Packages()) {
        SCOPED_TRACE(File);
        // "ScalvanePK", the product line's letter, the release, ".bpl".
        const char Line = File.at(10);
        const std::string Package = File.substr(0, File.size() - 4);
        void* H = dlopen(PackagePath(File).c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(H, nullptr) << dlerror();
        for (const char* Name : UnitNames)
            EXPECT_NE(dlsym(H, Name), nullptr) << Name;
        for (const std::string& Host : PackageExports::HostNames(Line, Package))
            EXPECT_NE(dlsym(H, PackageExports::ElfName(Host).c_str()), nullptr) << Host;
        EXPECT_EQ(dlsym(H, "GetPackageInfoTable"), nullptr) << "the host's name has its '@'";

        // The main unit's routines are the ones its entry in the unit table names.
        auto GetTable = reinterpret_cast<TGetPackageInfoTableProc>(
            dlsym(H, PackageExports::ElfName(PackageExports::GetPackageInfoTable).c_str()));
        ASSERT_NE(GetTable, nullptr);
        const TPackageInfoTable* Table = GetTable();
        const TPackageInfoTable::TUnit* Main = nullptr;
        for (uint32_t I = 0; I < Table->UnitCount; ++I)
            if (Table->Units[I].Flags & PackageFormat::UnitMain) Main = &Table->Units[I];
        ASSERT_NE(Main, nullptr);
        EXPECT_EQ(Main->Name, Package);
        const bool B = Line == 'B';
        auto Routine = [&](const std::string& Host) {
            return reinterpret_cast<void (*)()>(dlsym(H, PackageExports::ElfName(Host).c_str()));
        };
        EXPECT_EQ(Main->Initialization, Routine(B ? "@@" + Package + "@Initialize"
                                                  : "@" + Package + "@initialization$qqrv"));
        EXPECT_EQ(Main->Finalization, B ? Routine("@@" + Package + "@Finalize") : nullptr);
        dlclose(H);
    }
}

// The run-time library, the VCL stand-in and the desktop exist once in the process,
// in their shared libraries, whichever module calls them.
TEST_F(LoaderTest, TheRunTimeLivesInItsSharedLibrariesOnly) {
    // By the name the library was loaded under, without its version ("librtl.so.2").
    auto LibraryOf = [](void* Address) {
        Dl_info Info{};
        EXPECT_NE(dladdr(Address, &Info), 0);
        std::string Path = Info.dli_fname ? Info.dli_fname : "";
        Path = Path.substr(Path.find_last_of('/') + 1);
        return Path.substr(0, Path.find(".so") + 3);
    };
    EXPECT_EQ(LibraryOf(reinterpret_cast<void*>(&UTF8ToString)), "librtl.so");
    EXPECT_EQ(LibraryOf(reinterpret_cast<void*>(&GetWindowRect)), "libwin.so");
    EXPECT_EQ(LibraryOf(reinterpret_cast<void*>(&RegisterClass)), "libvcl.so");
    TPackage* P = LoadPackage(PackagePath(OwnPackage()));
    // What the package binds comes from the same files, not from a copy of its own.
    EXPECT_EQ(
        LibraryOf(P->Symbol("_Z12UTF8ToStringB5cxx11St17basic_string_viewIcSt11char_traitsIcEE")),
        "librtl.so");
    EXPECT_EQ(LibraryOf(P->Symbol("_ZN7Desktop3GetEv")), "libwin.so");
    EXPECT_EQ(LibraryOf(P->Symbol("_Z13RegisterClassR10TMetaClass")), "libvcl.so");
    UnloadPackage(P);
}

TEST_F(LoaderTest, StartsWithOrWithoutTheWindowManagersLibrary) {
    for (bool Present : {false, true}) {
        SCOPED_TRACE(Present);
        Desktop::Get().SetDwmPresent(Present);
        TPackage* P = LoadPackage(PackagePath(OwnPackage()));
        auto* Active = static_cast<int*>(P->Symbol("DwmFrameActive"));
        ASSERT_NE(Active, nullptr);
        EXPECT_EQ(*Active != 0, Present); // composition is on by default
        UnloadPackage(P);
    }
}

TEST_F(LoaderTest, FilesThatAreNoPackageOfThisProgramAreRefusedInOneLine) {
    const std::string Dir = TempDir();
    const std::string Own = OwnPackage();
    WriteFile(Dir + "/Text.bpl", "object Form1: TForm1\nend\n");
    std::string Flavour = ProcessCharSize() == 1 ? "with UTF-16 strings" : "with 8-bit strings";
    // Beside this copy, its required packages are copies of the run time, not links.
    const std::string CopiesDir = TempDir();
    const std::string WithCopies = PatchedCopy(Own, CopiesDir, [](std::string&) {});
    for (const std::string& Required : TPackageFile::Read(WithCopies).Info().Requires)
        std::filesystem::copy_file(RuntimeDirectory() + "/libvcl.so",
                                   CopiesDir + "/" + Required +
                                       (Required.find('.') == std::string::npos ? ".bpl" : ""));
    const struct {
        const char* Case;
        std::string Path;
        std::string Reason;
    } Cases[] = {
        {"not ELF", Dir + "/Text.bpl", "not a package (not an ELF file)"},
        {"no resources", std::filesystem::canonical(RuntimeDirectory() + "/librtl.so").string(),
         "not a package (no resources)"},
        {"missing file", Dir + "/Missing.bpl", "no such file"},
        {"other machine", PatchedCopy(Own, Dir + "/", OtherMachine), "another machine"},
        {"lying sizes", PatchedCopy(Own, TempDir(), LyingInfo), "package information is damaged"},
        {"missing export", PatchedCopy(Own, TempDir(), NoInitialize), "exports no Initialize"},
        {"other strings", PatchedCopy(Own, TempDir(), OtherStrings), Flavour},
        {"missing required", PatchedCopy(Own, TempDir(), MissingRequired), "not found"},
        {"other module type", PatchedCopy(Own, TempDir(), NotModuleTypePackage),
         "module type is not package"},
        {"another run time", WithCopies, "is not this program's run-time library"},
        // Found by fuzzing: the section of section names said to take no room in the file.
        {"names outside the file",
         SCALVANE_CORPUS "/../fuzz-findings/package--names-section-nobits.bpl",
         "not a package (the section names are not in the file)"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Case);
        try {
            LoadPackage(C.Path);
            ADD_FAILURE() << "loaded";
        } catch (const EPackageError& E) {
            std::string Name = C.Path.substr(C.Path.find_last_of('/') + 1);
            EXPECT_THAT(E.what(), StartsWith(Name + ": "));
            EXPECT_THAT(E.what(), HasSubstr(C.Reason));
            EXPECT_THAT(E.what(), Not(HasSubstr("\n")));
        }
        EXPECT_EQ(GetClass(_D("TScalvane")), nullptr);
    }
}

TEST_F(LoaderTest, AnotherFlavoursPackageNamesTheDesignerThatLoadsIt) {
    try {
        LoadPackage(PatchedCopy(OwnPackage(), TempDir(), OtherStrings));
        ADD_FAILURE() << "loaded";
    } catch (const EPackageError& E) {
        int Other = ProcessCharSize() == 1 ? 2 : 1;
        std::string Designer = DesignerName(ProcessBits(), Other);
        if (Designer.empty())
            EXPECT_THAT(E.what(), Not(HasSubstr("loads it")));
        else
            EXPECT_THAT(E.what(), HasSubstr("(" + Designer + " loads it)"));
    }
}
