// Snapshots: the client area at its present size, written as PNG and read back.
#include "display/Snapshot.h"
#include "PaintFixture.h"
#include "rtl/Exception.h"
#include "vcl/extctrls/TShape.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

// Each test paints the fixture's form, saves its client area through SaveSnapshot and checks the
// result against the PNG read back or a fresh rendering. The tests share one lazily built file
// path, which TearDown uses to delete whatever was written. Success returns true, a minimized form
// returns false, and an unwritable path throws.
class SnapshotTest : public PaintFixture {
protected:
    void TearDown() override {
        // Removing a file that was never written just returns false, so tests that save nothing
        // also end quietly.
        std::filesystem::remove(FPath);
        PaintFixture::TearDown();
    }
    // A file of this test's own, apart from other test programs running at the same time.
    const std::string& Path() {
        // Built once and kept, so saving, reading back and removal all name the same file.
        if (FPath.empty())
            FPath = testing::TempDir() +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
                    std::to_string(getpid()) + ".png";
        return FPath;
    }

private:
    std::string FPath;
};

TEST_F(SnapshotTest, WritesTheClientAreaAsPngThatReadsBackPixelForPixel) {
    Form->SetColor(clTeal);
    Add<TShape>(20, 20, 50, 40)->Brush()->SetColor(clYellow);
    ASSERT_TRUE(SaveSnapshot(Form.get(), Path()));
    const TImageSurface Back = TImageSurface::ReadPng(Path());
    EXPECT_EQ(Back.Width(), 160);
    EXPECT_EQ(Back.Height(), 120);
    // The shape spans 20 to 70 across and 20 to 60 down, so this point is well inside it.
    EXPECT_EQ(Back.PixelRGB(40, 40), Rgb(clYellow));
    EXPECT_TRUE(Back.SamePixels(RenderClientArea(Form.get())));
}

TEST_F(SnapshotTest, TakesTheSizeOfTheWindowsClientRectangle) {
    HWND Wnd = Form->Handle();
    // A sizeable frame takes 8 on either side, 31 above and 8 below.
    MoveWindow(Wnd, 10, 10, 300, 250, TRUE);
    int W, H;
    ClientAreaSize(Form.get(), W, H);
    // 300 - 8 - 8 = 284 across, and 250 - 31 - 8 = 211 down.
    EXPECT_EQ(W, 284);
    EXPECT_EQ(H, 211);
    ASSERT_TRUE(SaveSnapshot(Form.get(), Path()));
    const TImageSurface Back = TImageSurface::ReadPng(Path());
    EXPECT_EQ(Back.Width(), 284);
    EXPECT_EQ(Back.Height(), 211);
}

TEST_F(SnapshotTest, AMinimizedFormWritesNothing) {
    Form->Show();
    ShowWindow(Form->Handle(), SW_MINIMIZE);
    EXPECT_EQ(RenderClientArea(Form.get()).Width(), 0);
    EXPECT_FALSE(SaveSnapshot(Form.get(), Path()));
    EXPECT_FALSE(std::filesystem::exists(Path()));
}

TEST_F(SnapshotTest, FilesThatCannotBeWrittenOrReadRaiseExceptionsNamingThem) {
    const std::string Nowhere = testing::TempDir() + "no-such-directory/snapshot.png";
    try {
        SaveSnapshot(Form.get(), Nowhere);
        // Reached only when the save returns without throwing.
        ADD_FAILURE() << "no exception";
    } catch (const Exception& E) {
        EXPECT_NE(std::string(E.what()).find(Nowhere), std::string::npos) << E.what();
    }
    EXPECT_THROW(TImageSurface::ReadPng(Nowhere), Exception);
    // The path is writable here, so the zero width is what raises the exception.
    EXPECT_THROW(TImageSurface(0, 5).WriteToPng(Path()), EInvalidOperation);
}

} // namespace
