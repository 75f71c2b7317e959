// The four design metrics the component keeps in the form file: written from the
// form and the screen at the moment of writing, read back into their fields.
#include "ScalvaneFixture.h"
#include "vcl/classes/ObjectConvert.h"
#include "vcl/classes/ReadComponentRes.h"
#include "vcl/classes/TWriter.h"

namespace {

// Writes the component through the binary writer, turns the result back into text and compares it
// with expected lines, so a missing or reordered line fails as well as a wrong number. Client size
// and screen resolution are set up to differ from the file or changed between writes, which shows
// that the values are taken at writing time. Reading is checked separately through the insight
// object, since a write would show the live values and not the ones read.
class DesignMetrics : public ScalvaneFixture {};

// The component's entry in the text form of the written form file.
std::string WrittenEntry(TComponent* Root, const std::string& Name = "Scalvane1") {
    // The search relies on the text form's indentation: a direct child of the root starts and ends
    // at two spaces, so the "end" of anything nested deeper does not match. The 9 is the length of
    // the closing pattern, two line breaks of two characters each plus the five of "  end", which
    // keeps the final line break in the result.
    std::string Text = ObjectBinaryToText(WriteComponentToBinary(Root), _D("out"));
    size_t Start = Text.find("  object " + Name + ":");
    size_t End = Text.find("\r\n  end\r\n", Start);
    EXPECT_NE(End, std::string::npos) << Text;
    return Text.substr(Start, End + 9 - Start);
}

std::string Lines(std::initializer_list<const char*> L) {
    std::string R;
    for (const char* S : L)
        R += std::string(S) + "\r\n";
    return R;
}

// Stops at ResizeFont because a NoResizeCtl that is not empty is written between it and Enabled.
const std::string Published =
    Lines({"    FormPos = rpDefault", "    FormWidth = 0", "    FormHeight = 0",
           "    FormMaxWidth = 0", "    FormMaxHeight = 0", "    FormMinWidth = 0",
           "    FormMinHeight = 0", "    ResizeFont = True"});

} // namespace

TEST_F(DesignMetrics, WritingTakesTheFormAndTheScreenAsTheyAreThen) {
    // Read with other values than the form and screen have when it is written.
    const std::string Text = FormFile(
        SizeableForm(311, 381) + ScalvaneEntry("", Metrics(640, 480, 144), "Scalvane1", false));
    for (bool Designing : {true, false}) {
        SCOPED_TRACE(Designing ? "in the designer" : "at run time");
        // The first round leaves the screen at 120, so the second has to put it back before
        // loading.
        SetScreenDpi(96);
        TTestForm* Form = Designing ? LoadDesigning(Text) : Load(Text);
        Form->Scalvane1->SetDesignPosition(8, 16);
        // At its start values every integer, enumeration and Boolean property is
        // written, the empty texts and the unassigned event are not.
        EXPECT_EQ(WrittenEntry(Form),
                  "  object Scalvane1: TScalvane\r\n" + Published +
                      Lines({"    Enabled = True", "    ValidTaskbar = True", "    Left = 8",
                             "    Top = 16", "    DesignFrmW = 311", "    DesignFrmH = 381",
                             "    DesignDpiW = 96", "    DesignDpiH = 96", "  end"}));

        // The same instance is written a second time without reloading. 311 by 381 at 96 must
        // become 400 by 300 at 120, which a value cached at load or at the first write would not
        // give.
        Form->SetClientWidth(400);
        Form->SetClientHeight(300);
        SetScreenDpi(120);
        Form->Scalvane1->SetNoResizeCtl(_D("Ctl1"));
        Form->Scalvane1->SetOnExitResize(TExitResizeEvent(Form->MethodAddress(_D("ExitResize"))));
        EXPECT_EQ(
            WrittenEntry(Form),
            "  object Scalvane1: TScalvane\r\n" + Published +
                Lines({"    NoResizeCtl = 'Ctl1'", "    Enabled = True", "    ValidTaskbar = True",
                       "    OnExitResize = ExitResize", "    Left = 8", "    Top = 16",
                       "    DesignFrmW = 400", "    DesignFrmH = 300", "    DesignDpiW = 120",
                       "    DesignDpiH = 120", "  end"}));
        Free(Form);
    }
}

TEST_F(DesignMetrics, ReadingSetsExactlyTheFourFields) {
    struct {
        const char* Values;
        int FrmW, FrmH, DpiW, DpiH;
    } Cases[] = {
        {"DesignFrmW = 311\nDesignFrmH = 381\nDesignDpiW = 120\nDesignDpiH = 144\n", 311, 381, 120,
         144},
        {"DesignFrmW = -5\nDesignDpiH = 0\n", -5, 0, 0, 0},
        {"", 0, 0, 0, 0},
    };
    for (const auto& C : Cases) {
        // A new form for each case lets a property that the text omits show its start value and
        // not the previous case's. In the second case DesignFrmH and DesignDpiW are absent and
        // stay 0, while -5 is taken as it stands, without a range check.
        auto* Form = LoadDesigning(FormFile(SizeableForm() + ScalvaneEntry("", C.Values)));
        TScalvaneInsight I(Form->Scalvane1);
        EXPECT_EQ(I.DesignFrmW(), C.FrmW) << C.Values;
        EXPECT_EQ(I.DesignFrmH(), C.FrmH) << C.Values;
        EXPECT_EQ(I.DesignDpiW(), C.DpiW) << C.Values;
        EXPECT_EQ(I.DesignDpiH(), C.DpiH) << C.Values;
        EXPECT_EQ(Form->Scalvane1->DesignLeft(), 8) << "the designer position is the base class's";
    }
}

TEST_F(DesignMetrics, OwnerThatIsNotAControlWritesNoClientSize) {
    TComponent Module(nullptr);
    // Module owns the component and frees it at the end of the test. The component is the root of
    // what is written here, so its properties are indented by two spaces and not four.
    auto* S = new TScalvane(&Module);
    std::string Text = ObjectBinaryToText(WriteComponentToBinary(S), _D("out"));
    EXPECT_NE(
        Text.find(
            "  DesignFrmW = 0\r\n  DesignFrmH = 0\r\n  DesignDpiW = 96\r\n  DesignDpiH = 96\r\n"),
        std::string::npos)
        << Text;
}

TEST_F(DesignMetrics, DesignerPositionWritesEachCoordinateOnlyWhenItIsNotZero) {
    struct {
        int Left, Top;
        const char* Position;
    } Cases[] = {
        {8, 0, "    Left = 8\r\n"},
        {0, 16, "    Top = 16\r\n"},
        {0, 0, ""},
        {-4, 12, "    Left = -4\r\n    Top = 12\r\n"},
    };
    auto* Form =
        LoadDesigning(FormFile(SizeableForm(311, 381) + ScalvaneEntry("", "", "Scalvane1", false)));
    // One form serves all the cases, so each call must replace both coordinates: after 0, 16 the
    // pair 0, 0 has to remove the Top line again. The test is for zero and not for sign, as -4 is
    // written.
    for (const auto& C : Cases) {
        Form->Scalvane1->SetDesignPosition(C.Left, C.Top);
        EXPECT_EQ(WrittenEntry(Form),
                  "  object Scalvane1: TScalvane\r\n" + Published +
                      Lines({"    Enabled = True", "    ValidTaskbar = True"}) + C.Position +
                      Lines({"    DesignFrmW = 311", "    DesignFrmH = 381", "    DesignDpiW = 96",
                             "    DesignDpiH = 96", "  end"}))
            << C.Left << ", " << C.Top;
    }
}

TEST_F(DesignMetrics, AFormOfAnyClassWritesTheScreenItIsSavedOn) {
    // The reader that keeps everything writes unchanged values as the file had them;
    // the component's own values are still the form and screen at the moment of writing.
    const std::string Text = "object Host: THostForm\n"
                             "  ClientHeight = 300\n"
                             "  ClientWidth = 400\n" +
                             ScalvaneEntry("", Metrics(400, 300, 96)) + "end\n";
    // The file says 96, so a written 120 can come from the screen but not from the values read.
    SetScreenDpi(120);
    TAnyFormFile F = ReadAnyFormFile(Text, _D("Host.dfm"));
    std::unique_ptr<TComponent> Root(F.Root);
    const std::string Entry = WrittenEntry(Root.get());
    EXPECT_NE(Entry.find(Lines({"    DesignDpiW = 120", "    DesignDpiH = 120"})),
              std::string::npos)
        << Entry;
}
