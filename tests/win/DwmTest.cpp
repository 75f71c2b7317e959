// The window manager's library, bound late as its callers bind it.

#include "WinTest.h"

#include <dlfcn.h>
#include <filesystem>
#include <unistd.h>

namespace {

using TIsCompositionEnabled = decltype(&DwmIsCompositionEnabled);
using TGetWindowAttribute = decltype(&DwmGetWindowAttribute);

// Loads the library and looks up two of its functions before each test. An ASSERT that fails in
// SetUp keeps the test body from running, so the tests may call both pointers unchecked.
class TDwmTest : public TWinTest {
protected:
    void SetUp() override {
        TWinTest::SetUp();
        Module = LoadLibraryW(u"dwmapi.dll");
        ASSERT_TRUE(Module);
        IsCompositionEnabled = reinterpret_cast<TIsCompositionEnabled>(
            GetProcAddress(Module, "DwmIsCompositionEnabled"));
        GetAttribute =
            reinterpret_cast<TGetWindowAttribute>(GetProcAddress(Module, "DwmGetWindowAttribute"));
        ASSERT_TRUE(IsCompositionEnabled);
        ASSERT_TRUE(GetAttribute);
    }
    void TearDown() override {
        // Gives back the one load that SetUp took; a test that loads the library again has to free
        // that load itself.
        FreeLibrary(Module);
        TWinTest::TearDown();
    }
    HRESULT FrameBounds(HWND W, RECT& R) {
        return GetAttribute(W, DWMWA_EXTENDED_FRAME_BOUNDS, &R, sizeof(R));
    }
    HMODULE Module = nullptr;
    TIsCompositionEnabled IsCompositionEnabled = nullptr;
    TGetWindowAttribute GetAttribute = nullptr;
};

} // namespace

TEST_F(TDwmTest, LibraryIsFoundByItsWindowsNameInAnyCase) {
    HMODULE Again = LoadLibraryA("DWMAPI.DLL");
    EXPECT_EQ(Again, Module);
    EXPECT_EQ(LoadLibraryA("dwmapi"), Module) << "the extension is implied";
    // The two loads above returned the same handle and each was counted, so two frees balance them
    // and leave the fixture's own load for the lookup below.
    EXPECT_TRUE(FreeLibrary(Again));
    EXPECT_TRUE(FreeLibrary(Again));
    EXPECT_EQ(GetProcAddress(Module, "DwmNoSuchFunction"), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_PROC_NOT_FOUND);
    EXPECT_EQ(LoadLibraryW(u"nosuchlibrary.dll"), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_MOD_NOT_FOUND);
}

TEST_F(TDwmTest, CompositionFollowsTheDesktop) {
    BOOL Enabled = FALSE;
    EXPECT_EQ(IsCompositionEnabled(&Enabled), S_OK);
    EXPECT_TRUE(Enabled);
    Desktop::Get().SetCompositionEnabled(false);
    EXPECT_EQ(IsCompositionEnabled(&Enabled), S_OK);
    EXPECT_FALSE(Enabled);
    EXPECT_EQ(IsCompositionEnabled(nullptr), E_INVALIDARG);
    // Composition is still off here, and without the forced failure the call would succeed and
    // answer FALSE, as it did above.
    Desktop::Get().SetFailing("DwmIsCompositionEnabled", true);
    EXPECT_TRUE(FAILED(IsCompositionEnabled(&Enabled)));
}

TEST_F(TDwmTest, ExtendedFrameBoundsAreTheWindowLessItsInvisibleMargins) {
    HWND Sizeable = CreateTestWindow(SizeableStyle, {100, 50, 500, 350});
    HWND Single = CreateTestWindow(WS_CAPTION, {100, 50, 500, 350});
    RECT R;
    ASSERT_EQ(FrameBounds(Sizeable, R), S_OK);
    // The margins are 7 at the left, right and bottom and none at the top: 100 + 7, 500 - 7, 350 -
    // 7.
    EXPECT_EQ(R, (RECT{107, 50, 493, 343}));
    ASSERT_EQ(FrameBounds(Single, R), S_OK);
    EXPECT_EQ(R, (RECT{100, 50, 500, 350}));
    // Four different margins would show up a mixed-up side: 100 + 1, 50 + 2, 500 - 3, 350 - 4.
    Desktop::Get().SetInvisibleMargins(TFrameKind::Single, {1, 2, 3, 4});
    ASSERT_EQ(FrameBounds(Single, R), S_OK);
    EXPECT_EQ(R, (RECT{101, 52, 497, 346}));
    MoveWindow(Sizeable, 0, 0, 816, 639, TRUE);
    ASSERT_EQ(FrameBounds(Sizeable, R), S_OK);
    EXPECT_EQ(R, (RECT{7, 0, 809, 632}));

    EXPECT_EQ(GetAttribute(Sizeable, 1, &R, sizeof(R)), E_INVALIDARG);
    EXPECT_EQ(GetAttribute(Sizeable, DWMWA_EXTENDED_FRAME_BOUNDS, &R, sizeof(R) - 1), E_INVALIDARG);
    EXPECT_EQ(GetAttribute(Sizeable, DWMWA_EXTENDED_FRAME_BOUNDS, nullptr, sizeof(R)),
              E_INVALIDARG);
    EXPECT_EQ(FrameBounds(reinterpret_cast<HWND>(0x4), R), E_HANDLE);
    Desktop::Get().SetCompositionEnabled(false);
    EXPECT_EQ(FrameBounds(Sizeable, R), DWM_E_COMPOSITIONDISABLED);
    // Turned on again so that the last failure comes from SetFailing and not from the composition
    // state.
    Desktop::Get().SetCompositionEnabled(true);
    Desktop::Get().SetFailing("DwmGetWindowAttribute", true);
    EXPECT_TRUE(FAILED(FrameBounds(Sizeable, R)));
}

TEST_F(TDwmTest, AbsentLibraryCannotBeLoaded) {
    Desktop::Get().SetDwmPresent(false);
    // The fixture still holds the library loaded, yet a new load by name fails while it is marked
    // absent.
    EXPECT_EQ(LoadLibraryW(u"dwmapi.dll"), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_MOD_NOT_FOUND);
    EXPECT_EQ(LoadLibraryA("DwmApi.Dll"), nullptr);
    Desktop::Get().Reset();
    HMODULE Back = LoadLibraryW(u"dwmapi.dll");
    EXPECT_TRUE(Back);
    FreeLibrary(Back);
}

TEST_F(TDwmTest, LibrariesAreFoundInAddedDirectoriesAndByPath) {
    Dl_info Info;
    // dladdr gives the file that holds the function; it is copied under another name to have a
    // real library to search for.
    ASSERT_TRUE(dladdr(reinterpret_cast<void*>(IsCompositionEnabled), &Info));
    auto Directory =
        std::filesystem::temp_directory_path() / ("scalvane-win-" + std::to_string(getpid()));
    std::filesystem::create_directories(Directory);
    std::filesystem::copy_file(Info.dli_fname, Directory / "libSample.so",
                               std::filesystem::copy_options::overwrite_existing);

    EXPECT_EQ(LoadLibraryA("sample.dll"), nullptr) << "not yet known";
    // From here on sample.dll is found as libSample.so: letter case is ignored, and prefix and
    // extension are adapted.
    Desktop::Get().AddLibraryDirectory(Directory.string());
    HMODULE Found = LoadLibraryA("SAMPLE.DLL");
    EXPECT_TRUE(Found);
    EXPECT_TRUE(GetProcAddress(Found, "DwmGetWindowAttribute"));
    HMODULE ByPath = LoadLibraryA((Directory / "LIBSAMPLE.SO").c_str());
    // Loaded by its path, the same file is the same module with a second load counted, so it takes
    // two frees and a third must fail.
    EXPECT_EQ(ByPath, Found);
    FreeLibrary(Found);
    FreeLibrary(ByPath);
    EXPECT_FALSE(FreeLibrary(Found)) << "every load was freed";
    std::filesystem::remove_all(Directory);
}
