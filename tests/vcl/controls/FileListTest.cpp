// The directory list box and the file list box it drives, over a directory tree
// made for the test, and the masks that choose the files.
#include "rtl/Exception.h"
#include "vcl/filectrl/TDirectoryListBox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Copies the strings out so that one EXPECT_EQ compares a whole list, order and count included.
std::vector<String> ItemsOf(const TStrings* S) {
    std::vector<String> R;
    for (int I = 0; I < S->Count(); ++I)
        R.push_back(S->Strings(I));
    return R;
}

String Str(const fs::path& P) {
    return UTF8ToString(P.string());
}

// Gives each test its own directory tree and a fresh pair of list boxes. Dirs and Files are plain
// pointers to components that Owner frees; a test may delete one itself because a freed component
// leaves its owner's list.
class DirectoryTreeTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep runs that go on at the same time out of each
        // other's trees.
        Root = fs::temp_directory_path() /
               ("controls-" + std::to_string(getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(Root);
        for (const char* D : {"gamma", "alpha", "Beta", ".hidden", "alpha/inner"})
            fs::create_directories(Root / D);
        // Directories come first because opening a stream does not create the ones in its path.
        // The names mix upper and lower case to show the sorting, and the dotted ones must not be
        // listed.
        for (const char* F :
             {"b.txt", "A.pas", "c.TXT", "noext", ".secret", "alpha/x.txt", "alpha/y.pas"})
            std::ofstream(Root / F) << "x";
        Owner = std::make_unique<TComponent>(nullptr);
        Dirs = new TDirectoryListBox(Owner.get());
        Files = new TFileListBox(Owner.get());
    }
    void TearDown() override {
        // The list boxes go before the tree they show is removed.
        Owner.reset();
        fs::remove_all(Root);
    }

    fs::path Root;
    std::unique_ptr<TComponent> Owner;
    TDirectoryListBox* Dirs = nullptr;
    TFileListBox* Files = nullptr;
};

TEST_F(DirectoryTreeTest, ShowsThePathDownToTheDirectoryThenItsSubdirectories) {
    Dirs->SetDirectory(Str(Root));
    EXPECT_EQ(Dirs->Directory(), Str(Root));
    std::vector<String> Expected{_D("/")};
    for (const fs::path& Step : Root.relative_path())
        Expected.push_back(Str(Step));
    // Taken before the subdirectories are added, so it is the index of the directory's own item:
    // for /tmp/x the list starts with /, tmp, x and Own is 2.
    const int Own = static_cast<int>(Expected.size()) - 1;
    for (const Char* Sub : {_D("alpha"), _D("Beta"), _D("gamma")})
        Expected.push_back(Sub);
    EXPECT_EQ(ItemsOf(Dirs->Items()), Expected);
    EXPECT_EQ(Dirs->ItemIndex(), Own);
    EXPECT_EQ(Dirs->GetItemPath(0), _D("/"));
    EXPECT_EQ(Dirs->GetItemPath(Own), Str(Root));
    EXPECT_EQ(Dirs->GetItemPath(Own - 1), Str(Root.parent_path()));
    EXPECT_EQ(Dirs->GetItemPath(Own + 2), Str(Root / "Beta"));
}

TEST_F(DirectoryTreeTest, ChoosingADirectoryRefreshesTheFileList) {
    Dirs->SetFileList(Files);
    Dirs->SetDirectory(Str(Root));
    EXPECT_EQ(Files->Directory(), Str(Root));
    // Sorted without regard to case, with subdirectories and .secret left out; noext shows that
    // the starting mask also takes names without a dot.
    EXPECT_EQ(ItemsOf(Files->Items()),
              (std::vector<String>{_D("A.pas"), _D("b.txt"), _D("c.TXT"), _D("noext")}));

    Files->SetMask(_D("*.txt"));
    EXPECT_EQ(ItemsOf(Files->Items()), (std::vector<String>{_D("b.txt"), _D("c.TXT")}));

    // Into a subdirectory as a double click goes, then back up by the path's own item.
    Dirs->SetItemIndex(Dirs->Items()->IndexOf(_D("ALPHA")));
    // Opens the selected item, found above although ALPHA is spelled alpha in the list. The mask
    // set before stays in force, so y.pas is missing from the new file list.
    Dirs->OpenCurrent();
    EXPECT_EQ(Dirs->Directory(), Str(Root / "alpha"));
    EXPECT_EQ(Files->Directory(), Str(Root / "alpha"));
    EXPECT_EQ(ItemsOf(Files->Items()), (std::vector<String>{_D("x.txt")}));
    EXPECT_EQ(Dirs->Items()->Strings(Dirs->Items()->Count() - 1), _D("inner"));
    // After opening, the selected item is alpha itself, so the one before it is its parent, Root.
    Dirs->SetItemIndex(Dirs->ItemIndex() - 1);
    Dirs->OpenCurrent();
    EXPECT_EQ(Files->Directory(), Str(Root));
}

TEST_F(DirectoryTreeTest, DirectoriesAreTakenAbsoluteAndNormalAndMissingOnesRefused) {
    // The path has a step up and a trailing separator; both must be gone from what Directory()
    // returns.
    Dirs->SetDirectory(Str(Root / "alpha" / ".." / "gamma" / ""));
    EXPECT_EQ(Dirs->Directory(), Str(Root / "gamma"));
    for (const fs::path& Bad : {Root / "missing", Root / "b.txt"}) {
        EXPECT_THROW(Dirs->SetDirectory(Str(Bad)), EInvalidOperation);
        EXPECT_THROW(Files->SetDirectory(Str(Bad)), EInvalidOperation);
    }
    EXPECT_THROW(Dirs->SetDirectory(_D("")), EInvalidOperation);
    // The refused calls must leave the last good directory in place.
    EXPECT_EQ(Dirs->Directory(), Str(Root / "gamma"));
}

TEST_F(DirectoryTreeTest, NewListsStartInTheCurrentDirectory) {
    EXPECT_EQ(Dirs->Directory(), Str(fs::current_path()));
    EXPECT_EQ(Files->Directory(), Str(fs::current_path()));
    EXPECT_EQ(Files->Mask(), _D("*.*"));
}

TEST_F(DirectoryTreeTest, FileListReferenceIsDroppedWhenTheFileListGoes) {
    Dirs->SetFileList(Files);
    // Dirs still points at Files here. The pointer must be cleared by the deletion, or the
    // SetDirectory below would refresh a freed list.
    delete Files;
    EXPECT_EQ(Dirs->FileList(), nullptr);
    Dirs->SetDirectory(Str(Root));
    EXPECT_EQ(Dirs->Directory(), Str(Root));
}

// Letter case is ignored, a semicolon separates masks with blanks allowed around it, and an empty
// mask matches nothing. A final .* also matches a name with no extension, so a.* takes a but not
// ab. The long row of a's has no c to find; a matcher trying every way to share the letters among
// the stars would take extremely long on it.
TEST(MaskTest, MatchesAsTheHostsMasksDo) {
    struct {
        const Char* Name;
        const Char* Mask;
        bool Matches;
    } Cases[] = {
        {_D("readme"), _D("*.*"), true},
        {_D("a.b.c"), _D("*.*"), true},
        {_D("Unit1.PAS"), _D("*.pas"), true},
        {_D("Unit1.pas.bak"), _D("*.pas"), false},
        {_D("ab"), _D("a.*"), false},
        {_D("a"), _D("a.*"), true},
        {_D("x1.txt"), _D("x?.txt"), true},
        {_D("x.txt"), _D("x?.txt"), false},
        {_D("u.dfm"), _D("*.pas; *.dfm"), true},
        {_D("u.res"), _D("*.pas;*.dfm"), false},
        {_D("anything"), _D(""), false},
        {_D("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaab"), _D("*a*a*a*a*a*a*a*a*c"), false},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(MatchesMask(C.Name, C.Mask), C.Matches)
            << StringToUTF8(C.Name) << " / " << StringToUTF8(C.Mask);
}

} // namespace
