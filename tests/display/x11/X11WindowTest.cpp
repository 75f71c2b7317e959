// A form of the test's own in a real window, the backend in this process: painting
// held by the window update lock and done when it ends, and Expose shown again
// from the off-screen picture.
#include "display/x11/TX11Display.h"
#include "display/x11/TX11Window.h"
#include "support/DesktopFixture.h"
#include "vcl/controls/TForm.h"
#include "vcl/core/TApplication.h"

#include "TXServer.h"

// The sanitizer build's leak check of this program, which runs the backend itself,
// leaves libX11's and cairo's X records to them, as lsan.supp does for the showcase.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_XEnq\nleak:libcairo.so.2\n";
}

namespace {

using namespace XTest;

// The colour at a point of the window, as RGB() makes it.
uint32_t PixelAt(unsigned long W, int X, int Y) {
    Display* D = TXServer::Instance()->Connection();
    XImage* I = XGetImage(D, W, X, Y, 1, 1, AllPlanes, ZPixmap);
    if (!I) return 0xFFFFFFFF;
    const unsigned long P = XGetPixel(I, 0, 0);
    XDestroyImage(I);
    return (P >> 16 & 0xFF) | (P & 0xFF00) | (P & 0xFF) << 16;
}

class X11Window : public DesktopFixture {
protected:
    void SetUp() override {
        DesktopFixture::SetUp();
        Display = TX11Display::Open();
        ASSERT_TRUE(Display);
        Display->ReadDesktopFacts();
        Display->Attach();
        Form = new TForm(Application);
        Form->SetColor(clWhite);
        Form->SetClientWidth(200);
        Form->SetClientHeight(150);
        Form->Show();
        ASSERT_TRUE(Display->WaitFor(
            [&] {
                const TX11Window* W = Display->WindowOf(Form->Handle());
                return W && W->Mapped() && W->Exposed();
            },
            20000));
        Display->Settle();
        Window = Display->WindowOf(Form->Handle())->Handle();
    }
    void TearDown() override {
        delete Form;
        Display.reset();
        DesktopFixture::TearDown();
    }
    // Waits, for a while at most, until the point shows Color.
    bool Shows(int X, int Y, TColor Color) {
        return Display->WaitFor([&] { return PixelAt(Window, X, Y) == ColorToRGB(Color); }, 5000);
    }

    std::unique_ptr<TX11Display> Display;
    TForm* Form = nullptr;
    unsigned long Window = 0;
};

TEST_F(X11Window, PaintingWaitsForTheLockAndExposeShowsThePictureAgain) {
    ASSERT_TRUE(Shows(10, 10, clWhite));
    // Painted on the desktop, then locked before the window could show it.
    Form->SetColor(clRed);
    InvalidateRect(Form->Handle(), nullptr, TRUE);
    UpdateWindow(Form->Handle());
    ASSERT_TRUE(LockWindowUpdate(Form->Handle()));
    Display->Settle();
    EXPECT_EQ(PixelAt(Window, 10, 10), ColorToRGB(clWhite)) << "held while locked";
    ASSERT_TRUE(LockWindowUpdate(nullptr));
    EXPECT_TRUE(Shows(10, 10, clRed)) << "drawn when the lock ends";
    // Another window over it and gone again: the server asks for the part it hid,
    // and the window shows it from its picture.
    ::Display* D = TXServer::Instance()->Connection();
    XWindowAttributes A;
    XGetWindowAttributes(D, Window, &A);
    int RootX = 0, RootY = 0;
    ::Window Child;
    XTranslateCoordinates(D, Window, DefaultRootWindow(D), 0, 0, &RootX, &RootY, &Child);
    XSetWindowAttributes Over{};
    Over.override_redirect = True;
    Over.background_pixel = BlackPixel(D, DefaultScreen(D));
    const ::Window Cover =
        XCreateWindow(D, DefaultRootWindow(D), RootX, RootY, 100, 100, 0, CopyFromParent,
                      InputOutput, CopyFromParent, CWOverrideRedirect | CWBackPixel, &Over);
    XMapRaised(D, Cover);
    XSync(D, False);
    EXPECT_TRUE(Shows(10, 10, clBlack));
    XDestroyWindow(D, Cover);
    XSync(D, False);
    EXPECT_TRUE(Shows(10, 10, clRed));
}

} // namespace
