// Real forms of the corpus laid out at other sizes: the results of Align with
// margins, Anchors and Constraints, computed by hand from the form files.
#include "support/DesktopFixture.h"
#include "vcl/classes/ReadComponentRes.h"
#include "vcl/comctrls/TPageControl.h"
#include "vcl/comctrls/TTabSheet.h"
#include "vcl/forms/TForm.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>

namespace {

struct TPlace {
    int L, T, W, H;
    bool operator==(const TPlace&) const = default;
};
std::ostream& operator<<(std::ostream& Out, const TPlace& P) {
    return Out << '(' << P.L << ", " << P.T << ", " << P.W << ", " << P.H << ')';
}

class CorpusLayout : public DesktopFixture {
protected:
    TForm* Load(const char* File) {
        const auto Path = std::filesystem::path(SCALVANE_CORPUS) / "heidisql" / File;
        std::ifstream In(Path, std::ios::binary);
        const std::string Text{std::istreambuf_iterator<char>(In), {}};
        Root.reset(ReadAnyFormFile(Text, UTF8ToString(File)).Root);
        auto* Form = DynamicCast<TForm>(Root.get());
        EXPECT_NE(Form, nullptr) << File;
        return Form;
    }
    TPlace Place(const char* Name) const {
        auto* C = DynamicCast<TControl>(Root->FindComponent(UTF8ToString(Name)));
        EXPECT_NE(C, nullptr) << Name;
        return C ? TPlace{C->Left(), C->Top(), C->Width(), C->Height()} : TPlace{};
    }
    std::unique_ptr<TComponent> Root;
};

// The session manager: a left panel, a splitter and the details' pages side by
// side, each aligned with margins of 8 above and 40 below; buttons along the bottom.
TEST_F(CorpusLayout, SessionManagerKeepsItsSidesAndItsButtonsInTheCorners) {
    TForm* Form = Load("source__connections.dfm");
    ASSERT_NE(Form, nullptr);
    EXPECT_EQ(Place("pnlLeft"), (TPlace{8, 8, 200, 458})) << "as designed";
    Form->SetClientWidth(1000);
    Form->SetClientHeight(700);
    // The left side: the panel at 8, its own 200, then the splitter's 8; the pages
    // take the rest less 8 on the right. Each is 700 less 8 and 40 high.
    EXPECT_EQ(Place("pnlLeft"), (TPlace{8, 8, 200, 652}));
    EXPECT_EQ(Place("splitterMain"), (TPlace{208, 8, 8, 652}));
    EXPECT_EQ(Place("PageControlDetails"), (TPlace{216, 8, 776, 652}));
    // Right and bottom anchors keep the distances of the design size, 749 x 506.
    EXPECT_EQ(Place("btnOpen"), (TPlace{1000 - (749 - 485), 700 - (506 - 473), 80, 25}));
    EXPECT_EQ(Place("btnCancel"), (TPlace{1000 - (749 - 571), 667, 80, 25}));
    EXPECT_EQ(Place("btnSave"), (TPlace{64, 667, 50, 25}));
    // On the first page, 8 narrower than its control: a label along the top with
    // margins of 10, and a button stretched between 10 and 14 from the sides.
    auto* Pages = DynamicCast<TPageControl>(Root->FindComponent(_D("PageControlDetails")));
    ASSERT_NE(Pages, nullptr);
    EXPECT_EQ(Place("tabStart").W, 776 - 8);
    EXPECT_EQ(Place("lblHelp"), (TPlace{10, 10, 768 - 20, 161}));
    EXPECT_EQ(Place("btnImportSettings"), (TPlace{10, 184, 768 - 10 - 14, 25}));
    // The panel's minimum width holds against a splitter that would make it narrower.
    auto* Left = DynamicCast<TControl>(Root->FindComponent(_D("pnlLeft")));
    Left->SetWidth(50);
    EXPECT_EQ(Place("pnlLeft").W, 200);
    // The form's own minimum window size holds too.
    Form->SetBounds(Form->Left(), Form->Top(), 100, 100);
    EXPECT_EQ(Form->Width(), 640);
    EXPECT_EQ(Form->Height(), 470);
}

// The preferences: pages anchored on all four sides, and on a page, controls
// anchored to its right edge.
TEST_F(CorpusLayout, PreferencesPagesFollowTheFormAndTheirControlsTheirPage) {
    TForm* Form = Load("source__preferences.dfm");
    ASSERT_NE(Form, nullptr);
    Form->SetClientWidth(900);
    Form->SetClientHeight(600);
    // Designed at 712 x 482 with the pages at 8, 8, 684 x 435.
    EXPECT_EQ(Place("pagecontrolMain"), (TPlace{8, 8, 900 - (712 - 684), 600 - (482 - 435)}));
    const int PageWidth = 872 - 8;
    EXPECT_EQ(Place("tabMisc").W, PageWidth);
    // The page was 676 wide: a check box 5 from its right edge, a label 24 from it.
    EXPECT_EQ(Place("chkAutoReconnect"), (TPlace{220, 31, PageWidth - 5 - 220, 17}));
    // Labels size themselves to their captions in this program's fonts; their places
    // are the anchors'.
    EXPECT_EQ(Place("lblGUIFontSize").L, PageWidth - (676 - 640));
    EXPECT_EQ(Place("lblGUIFontSize").T, 258);
    EXPECT_EQ(Place("lblGUIFont").L, 8) << "left and top anchors stay";
    // Back at the design size, everything is where it was designed.
    Form->SetClientWidth(712);
    Form->SetClientHeight(482);
    EXPECT_EQ(Place("chkAutoReconnect"), (TPlace{220, 31, 451, 17}));
    EXPECT_EQ(Place("lblGUIFontSize").L, 640);
}

} // namespace
