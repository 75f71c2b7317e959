// Forms that set absurd values: each loads or is refused with a read error, and
// showing, sizing and rescaling what loaded never overflows (the sanitizer
// flavour stops at any signed overflow).
#include "TFuzzForm.h"

#include "component/window/ScalvaneUnit.h"
#include "rtl/Exception.h"
#include "support/DesktopFixture.h"
#include "vcl/classes/ReadComponentRes.h"
#include "vcl/stdctrls/TListBox.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Builds the text of a form with one absurd value in it, reads it, and puts the resulting window
// through a drag, maximizing, restoring and a move to zero size. A read error ends that
// combination quietly, while any other exception fails the test. The fixture registers the form
// classes and initializes the component's unit before the first read. The last test strains the
// reader by volume instead, with one very long list.
class HostileForms : public DesktopFixture {
protected:
    void SetUp() override {
        DesktopFixture::SetUp();
        RegisterFuzzClasses();
        ScalvaneInitialization();
    }
    void TearDown() override {
        // The component's unit is finalized while the desktop still exists, the reverse of SetUp.
        ScalvaneFinalization();
        DesktopFixture::TearDown();
    }
};

// The two ends of a 32-bit int, where adding one or negating overflows; two values that fit but
// overflow when doubled, as 4000000000 is above 2147483647; and zero, which is dangerous as a
// divisor.
const char* const Extremes[] = {"2147483647", "-2147483648", "2000000000", "-2000000000", "0"};

// A sizeable form with the component and one control of each kind, Value set on
// Property of the form (Control empty) or of that control.
std::string Form(const std::string& Control, const std::string& Property,
                 const std::string& Value) {
    // Gives the property line only to the entry whose name matches, so at most one control carries
    // the value.
    auto Line = [&](const char* Name) {
        return Control == Name ? "    " + Property + " = " + Value + "\n" : std::string();
    };
    // The tested line follows the fixed geometry, so for Edit1 and Top the entry first says 10 and
    // then the extreme value, and the later one takes effect.
    auto Entry = [&](const char* Name, const char* Class, const char* Extra = "") {
        return std::string("  object ") + Name + ": " + Class +
               "\n    Left = 10\n    Top = 10\n    Width = 100\n    Height = 30\n" + Extra +
               Line(Name) + "  end\n";
    };
    // The label has two lines and AutoSize, so its size comes from measuring text with the font
    // under test. The panel is anchored on all four sides, so sizing the form sizes it too.
    return "object Form1: TFuzzForm\n  BorderStyle = bsSizeable\n  ClientWidth = 400\n"
           "  ClientHeight = 300\n" +
           (Control.empty() ? "  " + Property + " = " + Value + "\n" : std::string()) +
           "  object Scalvane1: TScalvane\n    DesignFrmW = 400\n    DesignFrmH = 300\n"
           "    DesignDpiW = 96\n    DesignDpiH = 96\n  end\n" +
           Entry("Label1", "TLabel", "    Caption = 'One'#13#10'Two'\n    AutoSize = True\n") +
           Entry("Edit1", "TEdit") + Entry("ComboBox1", "TComboBox") +
           Entry("Panel1", "TPanel", "    Anchors = [akLeft, akTop, akRight, akBottom]\n") +
           "end\n";
}

} // namespace

TEST_F(HostileForms, AbsurdValuesLoadOrAreRefusedAndSizingThemNeverOverflows) {
    // An empty control name means the form itself. With the five extremes these 19 pairs make 95
    // forms.
    const std::pair<const char*, const char*> Targets[] = {{"", "Width"},
                                                           {"", "Height"},
                                                           {"", "ClientWidth"},
                                                           {"", "ClientHeight"},
                                                           {"", "Left"},
                                                           {"", "Font.Height"},
                                                           {"", "Font.Size"},
                                                           {"Label1", "Left"},
                                                           {"Label1", "Width"},
                                                           {"Label1", "Font.Height"},
                                                           {"Label1", "Font.Size"},
                                                           {"Edit1", "Font.Height"},
                                                           {"Edit1", "Top"},
                                                           {"ComboBox1", "Font.Height"},
                                                           {"ComboBox1", "Width"},
                                                           {"Panel1", "Width"},
                                                           {"Panel1", "Height"},
                                                           {"Panel1", "Left"},
                                                           {"Panel1", "Font.Size"}};
    for (const auto& [Control, Property] : Targets)
        for (const char* Value : Extremes) {
            // Names the combination in any failure inside the loop; for the form itself the text
            // begins with the dot.
            SCOPED_TRACE(std::string(Control) + "." + Property + " = " + Value);
            // Owns the form for one round, so it is destroyed before the next is read, also when a
            // check leaves the test early.
            std::unique_ptr<TComponent> Root;
            try {
                Root.reset(ReadComponentFromFormFile(Form(Control, Property, Value), _D("t.dfm"),
                                                     nullptr));
            } catch (const EReadError&) {
                continue;
            }
            auto* F = dynamic_cast<TFuzzForm*>(Root.get());
            ASSERT_NE(F, nullptr);
            // From here on nothing is compared: the round passes when every step finishes without
            // a crash or a sanitizer stop.
            F->Show();
            const HWND Wnd = F->Handle();
            Desktop::Get().Drag(Wnd, WMSZ_BOTTOMRIGHT, {{300, 200}, {-500, -400}});
            ShowWindow(Wnd, SW_MAXIMIZE);
            ShowWindow(Wnd, SW_RESTORE);
            // Asks for no width and no height at all, so limits and scaling have to cope with an
            // empty window.
            MoveWindow(Wnd, 0, 0, 0, 0, TRUE);
        }
}

// A million take some seconds, linearly; a fifth of that shows every item arrives.
TEST_F(HostileForms, AListOfHundredsOfThousandsOfItemsLoads) {
    std::string Text =
        "object Form1: TFuzzForm\n  object ListBox1: TListBox\n    Items.Strings = (\n";
    const int Items = 200000;
    for (int I = 0; I < Items; ++I)
        Text += "      'x'\n";
    // Closes the list, the list box and the form, in that order; without the parenthesis the text
    // would not parse.
    Text += "    )\n  end\nend\n";
    std::unique_ptr<TComponent> Root(ReadComponentFromFormFile(Text, _D("t.dfm"), nullptr));
    auto* List = dynamic_cast<TListBox*>(Root->FindComponent(_D("ListBox1")));
    ASSERT_NE(List, nullptr);
    // Compares the exact count, so a single lost or doubled item shows.
    EXPECT_EQ(List->Items()->Count(), Items);
}
