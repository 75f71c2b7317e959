// The corpus's forms painted: every control on the form draws inside its own bounds,
// whatever its class (placeholders included), so that none paints over its neighbours.
#include "display/TPainter.h"
#include "support/DesktopFixture.h"
#include "vcl/classes/ReadComponentRes.h"
#include "vcl/forms/TCustomForm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {
// Renders each form of the corpus once per visible direct child, with that child alone shown, and
// takes each pixel that differs from the background as drawn by it. PaintedForms collects the form
// files, the instantiation at the end makes one test of each, and the test body loads, recolours
// and renders the form. The check relies on the background being set before the first render.
class CorpusPaint : public DesktopFixture, public testing::WithParamInterface<std::string> {};

// A colour no form of the corpus paints with, so that every other pixel is a control's.
constexpr TColor Background = 0x01FE02;
} // namespace

TEST_P(CorpusPaint, EveryControlPaintsInsideItsBounds) {
#ifdef RTL_NARROW_STRING
    if (GetParam() == "ours/UnicodeNames.dfm") GTEST_SKIP() << "the 8-bit build refuses its names";
#endif
    const std::string Path = std::string(SCALVANE_CORPUS) + "/" + GetParam();
    std::ifstream In(Path, std::ios::binary);
    const std::string Text{std::istreambuf_iterator<char>(In), {}};
    TAnyFormFile F = ReadAnyFormFile(Text, UTF8ToString(Path), 1252);
    std::unique_ptr<TComponent> Root(F.Root);
    auto* Form = DynamicCast<TCustomForm>(Root.get());
    ASSERT_NE(Form, nullptr);
    Form->SetColor(Background);
    std::vector<TControl*> Controls;
    // The list is taken before the loop below changes any visibility, so a control the form itself
    // hides is never shown or tested.
    for (int I = 0; I < Form->ControlCount(); ++I)
        if (Form->Controls(I)->Visible()) Controls.push_back(Form->Controls(I));
    const int W = Form->ClientWidth(), H = Form->ClientHeight();
    int Painted = 0;
    for (TControl* C : Controls) {
        for (TControl* Other : Controls)
            Other->SetVisible(Other == C);
        const TImageSurface Image = TPainter(96).Render(Form, W, H);
        for (int Y = 0; Y < Image.Height(); ++Y)
            for (int X = 0; X < Image.Width(); ++X) {
                // The bounds are half-open: with Left 10 and Width 20, columns 10 to 29 are inside
                // and column 30 is not.
                const bool Inside = X >= C->Left() && X < C->Left() + C->Width() && Y >= C->Top() &&
                                    Y < C->Top() + C->Height();
                if (Image.PixelRGB(X, Y) == ColorToRGB(Background)) continue;
                ++Painted;
                if (Inside) continue;
                ADD_FAILURE() << StringToUTF8(C->Name()) << " paints at " << X << "," << Y
                              << " outside " << C->Left() << "," << C->Top() << " " << C->Width()
                              << "x" << C->Height();
                // The break leaves only the inner loop; moving Y to the height ends the outer one
                // too, so a control reports just its first stray pixel.
                Y = Image.Height();
                break;
            }
    }
    if (!Controls.empty()) {
        EXPECT_GT(Painted, 0) << "the controls drew something";
    }
}

namespace {
std::vector<std::string> PaintedForms() {
    std::vector<std::string> R;
    for (const char* Folder : {"heidisql", "ours", "pyparsing"})
        for (const auto& E :
             std::filesystem::directory_iterator(std::string(SCALVANE_CORPUS) + "/" + Folder))
            if (E.path().extension() == ".dfm")
                R.push_back(std::string(Folder) + "/" + E.path().filename().string());
    // Directory iteration has no defined order, so sorting keeps the order of the tests stable
    // between machines.
    std::sort(R.begin(), R.end());
    return R;
}
} // namespace

INSTANTIATE_TEST_SUITE_P(Corpus, CorpusPaint, testing::ValuesIn(PaintedForms()),
                         [](const testing::TestParamInfo<std::string>& I) {
                             // Test names may hold only letters, digits and underscores and must
                             // be unique: "ours/UnicodeNames.dfm" becomes "ours_UnicodeNames", and
                             // two files that differ only in punctuation would clash.
                             std::string N = I.param.substr(0, I.param.find(".dfm"));
                             for (char& C : N)
                                 if (!std::isalnum(static_cast<unsigned char>(C))) C = '_';
                             return N;
                         });
