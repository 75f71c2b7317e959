// Each package file of this flavour, as `designer info` describes it without loading
// it, against the table of releases written out here by hand; and the readers of
// package files on bytes that are not what they claim.
#include "host/EPackageError.h"
#include "host/HostTest.h"
#include "host/TPackageFile.h"
#include "host/TPackageInfo.h"
#include "host/TVersionInfo.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

using namespace HostTest;
using ::testing::HasSubstr;

namespace {
struct TExpectedPackage {
    const char* File;
    int Bits;
    const char* Strings;
    const char* Label;
    const char* FileVersion;
    std::vector<const char*> Requires;
    const char* Flags;
};

const TExpectedPackage Expected[] = {
    {"ScalvanePKB5.bpl", 32, "8-bit", "B 5", "2.0.0.1", {"VCL50"}, "0x48000001"},
    {"ScalvanePKB6.bpl", 32, "8-bit", "B 6", "2.0.0.1", {"rtl60.bpl", "vcl60.bpl"}, "0x48000001"},
    {"ScalvanePKD5.bpl", 32, "8-bit", "D 5", "2.0.0.1", {"vcl50"}, "0x4C000001"},
    {"ScalvanePKD6.bpl", 32, "8-bit", "D 6", "2.0.0.1", {"vcl60.bpl"}, "0x4C000001"},
    {"ScalvanePKD7.bpl", 32, "8-bit", "D 7", "2.0.0.1", {"vcl70.bpl"}, "0x4C000001"},
    {"ScalvanePKD9.bpl", 32, "8-bit", "D 2005", "2.0.0.1", {"vcl90.bpl"}, "0x4C000001"},
    {"ScalvanePKD10.bpl", 32, "8-bit", "D 2006", "2.0.0.1", {"vcl100.bpl"}, "0x4C300001"},
    {"ScalvanePKD11.bpl", 32, "8-bit", "2007", "2.0.0.1", {"vcl100.bpl"}, "0x4C300001"},
    {"ScalvanePKD12.bpl", 32, "UTF-16", "2009", "2.0.0.1", {"vcl120.bpl"}, "0x4C300001"},
    {"ScalvanePKD14.bpl", 32, "UTF-16", "2010", "2.0.0.1", {"vcl140.bpl"}, "0x4C300001"},
    {"ScalvanePKD15.bpl", 32, "UTF-16", "XE", "2.0.0.1", {"vcl150.bpl"}, "0x4C300001"},
    {"ScalvanePKD16.bpl", 64, "UTF-16", "XE2", "2.0.0.1", {"vcl160.bpl"}, "0x4C300001"},
    {"ScalvanePKD17.bpl", 64, "UTF-16", "XE3", "2.0.0.1", {"vcl170.bpl"}, "0x4C300001"},
    {"ScalvanePKD19.bpl", 64, "UTF-16", "XE5", "2.0.0.1", {"vcl190.bpl"}, "0x4C300001"},
    {"ScalvanePKD20.bpl", 64, "UTF-16", "XE6", "2.0.0.1", {"vcl200.bpl"}, "0x4C300001"},
    {"ScalvanePKD21.bpl", 64, "UTF-16", "XE7", "2.0.0.1", {"vcl210.bpl"}, "0x4C300001"},
    {"ScalvanePKD22.bpl", 64, "UTF-16", "XE8", "2.0.0.2", {"vcl220.bpl"}, "0x4C300001"},
    {"ScalvanePKD23.bpl", 64, "UTF-16", "10 Seattle", "2.0.0.2", {"vcl230.bpl"}, "0x4C300001"},
    {"ScalvanePKD24.bpl", 64, "UTF-16", "10.1 Berlin", "2.0.0.3", {"vcl240.bpl"}, "0x4C300001"},
};

const char* const WindowsUnits[] = {"Windows", "Messages", "Commctrl", "Shellapi",
                                    "Regstr",  "Wininet",  "Urlmon",   "Shlobj",
                                    "Commdlg", "Dlgs",     "Imm",      "Winspool"};

// What `designer info` must print for a package, line by line.
std::vector<std::string> InfoLines(const TExpectedPackage& E) {
    std::string File = E.File, Name = File.substr(0, File.size() - 4);
    bool B = File[10] == 'B';
    bool Is32 = E.Bits == 32;
    std::vector<std::string> L = {"file " + File,
                                  "bits " + std::to_string(E.Bits),
                                  "strings " + std::string(E.Strings),
                                  "description Scalvane2 Package " + std::string(E.Label),
                                  "file version " + std::string(E.FileVersion),
                                  std::string("product version ") + (Is32 ? "2.0.0.1" : "2.0.0.0"),
                                  "os Win32",
                                  std::string("flags ") + E.Flags + " never-build package " +
                                      (B ? "producer-B" : "producer-D")};
    for (const char* R : E.Requires)
        L.push_back(std::string("requires ") + R);
    std::string Main = "contains " + Name + " main package";
    if (B) {
        L.push_back("contains SysInit");
        for (const char* U : WindowsUnits)
            L.push_back(std::string("contains ") + U + " weak");
        bool Release5 = Name == "ScalvanePKB5";
        L.push_back(Release5 ? "contains Scalvane" : Main);
        L.push_back(Release5 ? Main : "contains Scalvane");
    } else {
        L.insert(L.end(), {Main, "contains Scalvane", "contains SysInit"});
    }
    L.push_back(Is32 ? "language 0x0411 code page 932" : "language 0x0409 code page 1252");
    L.insert(L.end(),
             {"string CompanyName Scalvane project", "string FileDescription Scalvane",
              "string FileVersion " + std::string(E.FileVersion), "string InternalName " + File,
              "string LegalTrademarks Scalvane", "string OriginalFilename " + File,
              "string ProductName Scalvane", "string ProductVersion 2.0.0.0"});
    return L;
}

std::vector<std::string> ResourceNames(const std::vector<std::string>& Info) {
    std::vector<std::string> R;
    for (const std::string& L : Info)
        if (L.starts_with("resource ")) R.push_back(L.substr(0, L.find(" size ")));
    std::sort(R.begin(), R.end());
    return R;
}
} // namespace

TEST(PackageInfo, DesignerInfoOfEveryPackageSaysWhatTheReleaseTableSays) {
    ASSERT_FALSE(Packages().empty());
    for (const std::string& File : Packages()) {
        SCOPED_TRACE(File);
        auto E = std::find_if(std::begin(Expected), std::end(Expected),
                              [&](const TExpectedPackage& X) { return File == X.File; });
        ASSERT_NE(E, std::end(Expected));
        TRun R = RunDesigner({"info", PackagePath(File)});
        ASSERT_EQ(R.Status, 0) << R.Err;
        std::vector<std::string> Out = Lines(R.Out);
        std::vector<std::string> Want = InfoLines(*E);
        ASSERT_GE(Out.size(), Want.size());
        EXPECT_EQ(std::vector<std::string>(Out.begin(), Out.begin() + Want.size()), Want);

        std::vector<std::string> Resources = {"resource BITMAP TSCALVANE language 0x0411",
                                              "resource RCDATA DESCRIPTION language 0x0000",
                                              "resource RCDATA PACKAGEINFO language 0x0000",
                                              "resource RCDATA PACKAGEOPTIONS language 0x0000",
                                              std::string("resource VERSION 1 language ") +
                                                  (E->Bits == 32 ? "0x0411" : "0x0409")};
        if (E->Bits == 64) Resources.push_back("resource RCDATA PLATFORMTARGETS language 0x0000");
        if (E->Bits == 32 || File == "ScalvanePKD16.bpl")
            Resources.insert(Resources.end(), {"resource GROUP_ICON MAINICON language 0x0409",
                                               "resource ICON 1 language 0x0409"});
        std::sort(Resources.begin(), Resources.end());
        EXPECT_EQ(ResourceNames(Out), Resources);
    }
}

TEST(PackageInfo, ResourcesHoldTheirDocumentedContent) {
    for (const std::string& File : Packages()) {
        SCOPED_TRACE(File);
        TPackageFile F = TPackageFile::Read(PackagePath(File));
        const TPackageResource* Bitmap = F.Find(2, "TSCALVANE");
        ASSERT_NE(Bitmap, nullptr);
        // 40-byte header, 16 colours, 24 rows of 12 bytes.
        EXPECT_EQ(Bitmap->Data.size(), 40u + 16 * 4 + 24 * 12);
        EXPECT_EQ(Bitmap->Data,
                  TPackageFile::Read(PackagePath(Packages().front())).Find(2, "TSCALVANE")->Data);
        const std::string_view D = F.Find(10, "DESCRIPTION")->Data;
        ASSERT_GE(D.size(), 2u);
        EXPECT_EQ(D.substr(D.size() - 2), std::string(2, '\0'));
        const std::string_view Options = F.Find(10, "PACKAGEOPTIONS")->Data;
        if (File[10] == 'B') {
            EXPECT_EQ(Options, std::string("\x30\0\0\0", 4));
        } else {
            EXPECT_GT(Options.size(), 4u);
        }
        if (const TPackageResource* T = F.Find(10, "PLATFORMTARGETS")) {
            EXPECT_EQ(T->Data, std::string("\3\0", 2));
        }
        if (const TPackageResource* Icon = F.Find(3, "1")) {
            // 32 x 32, 4 bits per pixel: twice the rows for the image and its mask.
            EXPECT_EQ(static_cast<uint8_t>(Icon->Data[4]), 32);
            EXPECT_EQ(static_cast<uint8_t>(Icon->Data[8]), 64);
            EXPECT_EQ(static_cast<uint8_t>(Icon->Data[14]), 4);
        }
    }
}

TEST(PackageInfo, DamagedPackageInformationIsRefusedWithItsReason) {
    auto Info = [](std::string Requires, std::string Contains, int Width = 2) {
        std::string B = "SPKI";
        B += std::string("\x01\x00\x30\x4C", 4);
        B += static_cast<char>(Width);
        B += std::string(3, '\0');
        return B + Requires + Contains;
    };
    const std::string One = std::string("\x01\0\0\0", 4);
    const struct {
        const char* Case;
        std::string Bytes;
        const char* Reason;
    } Cases[] = {
        {"empty", "", "signature needs 4 bytes"},
        {"wrong signature", "SPKX" + std::string(20, '\0'), "no signature"},
        {"string width 3", Info(One, One, 3), "string width 3"},
        {"count past the end", Info(std::string("\xFF\xFF\xFF\x7F", 4), ""),
         "required packages in"},
        {"name past the end",
         Info(One + "\x20"
                    "vcl",
              ""),
         "required package name needs 32 bytes"},
        {"units past the end",
         Info(std::string(4, '\0'), std::string("\x10\0\0\0", 4) + "\x03\x01X"),
         "16 contained units in 3 bytes"},
        {"bytes after the end", Info(std::string(4, '\0'), std::string(4, '\0')) + "junk",
         "4 bytes past its end"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Case);
        try {
            TPackageInfo::Parse(C.Bytes);
            ADD_FAILURE() << "accepted";
        } catch (const EPackageError& E) {
            EXPECT_THAT(E.what(), HasSubstr("package information is damaged"));
            EXPECT_THAT(E.what(), HasSubstr(C.Reason));
        }
    }
    TPackageInfo Good = TPackageInfo::Parse(Info(One + "\x03vcl", One + "\x01\x01U"));
    EXPECT_EQ(Good.Requires, std::vector<std::string>{"vcl"});
    ASSERT_EQ(Good.Contains.size(), 1u);
    EXPECT_EQ(Good.Contains[0].Name, "U");
}

// Cut anywhere or with its tables pointed elsewhere, a package file is refused and
// never read past its end (the sanitizer build would see that).
TEST(PackageInfo, TruncatedOrMisdirectedFilesAreRefused) {
    const std::string Whole = ReadFile(PackagePath(OwnPackage()));
    ASSERT_NO_THROW(TPackageFile::Parse(Whole));
    for (size_t Cut :
         {size_t{0}, size_t{3}, size_t{16}, size_t{63}, Whole.size() / 2, Whole.size() - 1})
        EXPECT_THROW(TPackageFile::Parse(std::string_view(Whole).substr(0, Cut)), EPackageError)
            << Cut;
    EXPECT_THROW(TPackageFile::Parse("object Form1: TForm1\nend\n"), EPackageError);
    // Every byte of the resource table's header and entries spoiled in turn.
    size_t Table = Whole.find("SRES");
    ASSERT_NE(Table, std::string::npos);
    for (size_t I = Table; I < Table + 8 + 24 * 2; ++I) {
        std::string Spoiled = Whole;
        Spoiled[I] = static_cast<char>(0xFF);
        try {
            TPackageFile::Parse(Spoiled);
        } catch (const EPackageError&) {
        }
    }
}

// Files found to break the loader (tests/data/fuzz-findings): each costs no more than
// its size, and each fault is one line that names the file.
TEST(PackageInfo, CraftedFilesAreReadWithoutCopiesOrRefusedInOneLineNamingThem) {
    const std::string Dir = std::string(FUZZ_FINDINGS) + "/";
    // Three hundred entries, all of the same 8 KiB: views into the file, not copies.
    TPackageFile Shared = TPackageFile::Read(Dir + "package--every-entry-same-data.bpl");
    ASSERT_EQ(Shared.Resources().size(), 300u);
    for (const TPackageResource& R : Shared.Resources()) {
        EXPECT_EQ(R.Data.data(), Shared.Resources().front().Data.data());
        EXPECT_EQ(R.Data.size(), 8192u);
    }
    const struct {
        const char* File;
        const char* Message;
    } Refused[] = {
        {"package--nobits-section-names-past-end.bpl",
         "package--nobits-section-names-past-end.bpl: not a package (the section names are not "
         "in the file)"},
        {"package--every-entry-same-data.bpl",
         "package--every-entry-same-data.bpl: not a package (no PACKAGEINFO resource)"},
    };
    for (const auto& C : Refused) {
        SCOPED_TRACE(C.File);
        try {
            TPackageFile::Read(Dir + C.File).Info();
            ADD_FAILURE() << "read";
        } catch (const EPackageError& E) {
            EXPECT_STREQ(E.what(), C.Message);
        }
    }
}
