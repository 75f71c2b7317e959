#include "rtl/Exception.h"
#include "support/DesktopFixture.h"
#include "vcl/classes/ObjectConvert.h"
#include "vcl/classes/ReadComponentRes.h"
#include "vcl/classes/TComponent.h"
#include "vcl/classes/TWriter.h"
#include "vcl/forms/TForm.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>

namespace {
std::string Slurp(const std::filesystem::path& P) {
    std::ifstream In(P, std::ios::binary);
    return {std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
}
} // namespace

using CorpusLoad = DesktopFixture;

// The designer's forms name classes this project does not have: loading one stops
// at the first of them, by name, and leaves nothing behind.
TEST_F(CorpusLoad, RealFormsFailCleanlyWithTheFirstMissingClass) {
    const std::filesystem::path Dir = std::filesystem::path(SCALVANE_CORPUS) / "heidisql";
    ASSERT_TRUE(std::filesystem::is_directory(Dir)) << Dir;
    int Files = 0;
    const std::regex Root(R"(^(object|inherited|inline) \w+: (\w+))");
    for (const auto& Entry : std::filesystem::directory_iterator(Dir)) {
        std::string Text = Slurp(Entry.path());
        std::smatch M;
        ASSERT_TRUE(std::regex_search(Text, M, Root)) << Entry.path();
        const std::string Expected =
            Entry.path().filename().string() + "(1): Class " + M[2].str() + " not found";
        try {
            delete ReadComponentFromFormFile(Text, UTF8ToString(Entry.path().filename().string()),
                                             nullptr);
            ADD_FAILURE() << Entry.path() << " loaded";
        } catch (const EClassNotFound& E) {
            EXPECT_EQ(E.what(), Expected);
        }
        ++Files;
    }
    EXPECT_GT(Files, 40);
    EXPECT_EQ(Desktop::Get().WindowCount(), 0);
}

// Read without losing anything, every corpus form loads, and the writer gives back
// exactly the binary form of the file: placeholders, kept values, order and all.
// Every folder of the corpus counts, under a locale that leaves the code page to the
// file, as a user's C locale does.
TEST_F(CorpusLoad, EveryFormReadsAndWritesBackAsItsBinaryForm) {
    const char* Saved = std::getenv("LC_ALL");
    const std::string Before = Saved ? Saved : "";
    ::setenv("LC_ALL", "C", 1);
    int Files = 0;
    for (const auto& Entry :
         std::filesystem::recursive_directory_iterator(std::filesystem::path(SCALVANE_CORPUS))) {
        if (Entry.path().extension() != ".dfm") continue;
        const String Source = UTF8ToString(Entry.path().filename().string());
        const std::string Binary = ObjectTextToBinary(Slurp(Entry.path()), Source);
#ifdef RTL_NARROW_STRING
        // The 8-bit hosts take no component name beyond ASCII, and say where it stands.
        if (Entry.path().filename() == "UnicodeNames.dfm") {
            EXPECT_THROW(delete ReadAnyFormFile(Binary, Source).Root, EReadError);
            continue;
        }
#endif
        TAnyFormFile F;
        ASSERT_NO_THROW(F = ReadAnyFormFile(Binary, Source)) << Entry.path();
        std::unique_ptr<TComponent> Root(F.Root);
        EXPECT_TRUE(Root->Is<TForm>()) << Entry.path();
        // Compared as text, so that a difference reads as the line it is.
        EXPECT_EQ(ObjectBinaryToText(WriteComponentToBinary(Root.get()), Source),
                  ObjectBinaryToText(Binary, Source))
            << Entry.path();
        ++Files;
    }
    Saved ? (void)::setenv("LC_ALL", Before.c_str(), 1) : (void)::unsetenv("LC_ALL");
    EXPECT_GT(Files, 50);
}
