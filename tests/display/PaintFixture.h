// What the painter's tests share: a white form built in code on a fresh desktop,
// drawn at its client size, and ways to read what was drawn.
#pragma once

#include "display/TFaceMeasure.h"
#include "display/TPainter.h"
#include "support/DesktopFixture.h"
#include "vcl/forms/TForm.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

class PaintFixture : public DesktopFixture {
protected:
    void SetUp() override {
        DesktopFixture::SetUp();
        // Sizes taken from text are the painter's, as in a program that shows forms.
        PreviousMeasure = TTextMeasure::Install(&Measure);
        Form = std::make_unique<TForm>(nullptr);
        Form->SetColor(clWhite);
        Form->SetClientWidth(160);
        Form->SetClientHeight(120);
    }
    void TearDown() override {
        Form.reset();
        TTextMeasure::Install(PreviousMeasure);
        DesktopFixture::TearDown();
    }

    // A control owned by the form, placed in Parent (the form when none is given).
    template <class T>
    T* Add(int Left, int Top, int Width, int Height, TWinControl* Parent = nullptr) {
        T* C = new T(Form.get());
        C->SetParent(Parent ? Parent : Form.get());
        C->SetBounds(Left, Top, Width, Height);
        return C;
    }

    TImageSurface Render(int PixelsPerInch = 96) const {
        return TPainter(PixelsPerInch)
            .Render(Form.get(), Form->ClientWidth(), Form->ClientHeight());
    }

    TFaceMeasure Measure;
    const TTextMeasure* PreviousMeasure = nullptr;
    std::unique_ptr<TForm> Form;
};

inline uint32_t Rgb(TColor Color) {
    return ColorToRGB(Color);
}

// The smallest rectangle around the pixels of Area for which Test holds; none when none does.
inline std::optional<RECT> Extent(const TImageSurface& Image, const RECT& Area,
                                  const std::function<bool(uint32_t)>& Test) {
    std::optional<RECT> R;
    for (int Y = std::max<int>(Area.top, 0); Y < std::min<int>(Area.bottom, Image.Height()); ++Y)
        for (int X = std::max<int>(Area.left, 0); X < std::min<int>(Area.right, Image.Width());
             ++X) {
            if (!Test(Image.PixelRGB(X, Y))) continue;
            if (!R) R = RECT{X, Y, X + 1, Y + 1};
            R->left = std::min<LONG>(R->left, X);
            R->top = std::min<LONG>(R->top, Y);
            R->right = std::max<LONG>(R->right, X + 1);
            R->bottom = std::max<LONG>(R->bottom, Y + 1);
        }
    return R;
}

// How many pixels of Area differ from Background.
inline int CountOther(const TImageSurface& Image, const RECT& Area, uint32_t Background) {
    int N = 0;
    for (int Y = std::max<int>(Area.top, 0); Y < std::min<int>(Area.bottom, Image.Height()); ++Y)
        for (int X = std::max<int>(Area.left, 0); X < std::min<int>(Area.right, Image.Width()); ++X)
            N += Image.PixelRGB(X, Y) != Background;
    return N;
}

inline bool operator==(const RECT& A, const RECT& B) {
    return A.left == B.left && A.top == B.top && A.right == B.right && A.bottom == B.bottom;
}
inline std::ostream& operator<<(std::ostream& Out, const RECT& R) {
    return Out << '{' << R.left << ", " << R.top << ", " << R.right << ", " << R.bottom << '}';
}

// A 24-bit BMP file of W x H whose pixel X, Y (from the top) is Pixel(X, Y), an RGB() colour.
inline std::string Bmp24(int W, int H, const std::function<uint32_t(int X, int Y)>& Pixel) {
    auto LE = [](uint32_t V, int Bytes) {
        std::string S;
        for (int I = 0; I < Bytes; ++I)
            S += static_cast<char>(V >> (8 * I) & 0xFF);
        return S;
    };
    const int Stride = (W * 3 + 3) / 4 * 4;
    std::string Rows;
    for (int Y = H - 1; Y >= 0; --Y) {
        std::string Row;
        for (int X = 0; X < W; ++X) {
            const uint32_t C = Pixel(X, Y);
            Row += {static_cast<char>(C >> 16 & 0xFF), static_cast<char>(C >> 8 & 0xFF),
                    static_cast<char>(C & 0xFF)};
        }
        Row.resize(Stride, '\0');
        Rows += Row;
    }
    const uint32_t Offset = 14 + 40;
    return "BM" + LE(Offset + static_cast<uint32_t>(Rows.size()), 4) + LE(0, 4) + LE(Offset, 4) +
           LE(40, 4) + LE(W, 4) + LE(H, 4) + LE(1, 2) + LE(24, 2) + LE(0, 4) +
           LE(static_cast<uint32_t>(Rows.size()), 4) + LE(3780, 4) + LE(3780, 4) + LE(0, 4) +
           LE(0, 4) + Rows;
}
