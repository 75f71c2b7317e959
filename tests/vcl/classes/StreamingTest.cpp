/*
 * Loads forms from form-file text or binary, checks the components that come out, and writes them
 * back to see that the same text and bytes return. A gadget and a form class describe their
 * properties, fields and methods in metaclass tables, and the tests load one text, GadgetForm, as
 * it stands or with one piece changed by Replace. The fixture registers the form class around each
 * test, because the text names its classes as strings. Load hands the root to a unique_ptr,
 * ErrorOf turns a failed load into its message, and a global count of living gadgets shows what a
 * failed load leaves behind.
 */
#include "rtl/Exception.h"
#include "support/DesktopFixture.h"
#include "vcl/classes/ClassRegistry.h"
#include "vcl/classes/ObjectConvert.h"
#include "vcl/classes/ReadComponentRes.h"
#include "vcl/classes/TClassBuilder.h"
#include "vcl/classes/TReader.h"
#include "vcl/classes/TWriter.h"
#include "vcl/controls/TGraphicControl.h"
#include "vcl/forms/TForm.h"
#include "vcl/forms/TFrame.h"

#include <gtest/gtest.h>

namespace {

enum TMood { mdCalm, mdBusy };
enum TFlag { flA, flB, flC };
// The names stand in the order of the enumerators, so a name's position equals the ordinal: mdBusy
// is 1 and comes second. A new enumerator needs its name at the same place.
const TTypeInfo TypeInfoTMood{.Kind = TTypeKind::tkEnumeration,
                              .Name = _D("TMood"),
                              .EnumNames = {_D("mdCalm"), _D("mdBusy")}};
const TTypeInfo TypeInfoTFlag{.Kind = TTypeKind::tkEnumeration,
                              .Name = _D("TFlag"),
                              .EnumNames = {_D("flA"), _D("flB"), _D("flC")}};
// The set reaches its element names through CompType, which is where the message about flD gets
// its list of flA, flB, flC.
const TTypeInfo TypeInfoTFlags{
    .Kind = TTypeKind::tkSet, .Name = _D("TFlags"), .CompType = &TypeInfoTFlag};

// Gadgets constructed minus gadgets destroyed, over the whole test program. A test that relies on
// it sets it to zero first.
int LiveGadgets = 0;

// A control with a property of every kind the reader and writer handle.
class TGadget : public TGraphicControl {
    VCL_DECLARE_CLASS(TGadget, TGraphicControl)
public:
    explicit TGadget(TComponent* AOwner) : TGraphicControl(AOwner) { ++LiveGadgets; }
    ~TGadget() override { --LiveGadgets; }
    TMood Mood() const { return FMood; }
    void SetMood(TMood V) { FMood = V; }
    TSet<TFlag> Flags() const { return FFlags; }
    void SetFlags(TSet<TFlag> V) { FFlags = V; }
    double Ratio() const { return FRatio; }
    void SetRatio(double V) { FRatio = V; }
    bool Active() const { return FActive; }
    void SetActive(bool V) { FActive = V; }
    TGadget* Buddy() const { return FBuddy; }
    void SetBuddy(TGadget* V) { FBuddy = V; }
    int Limit() const { return FLimit; }
    // Throws before storing, so FLimit keeps its old value. The error tests use this to raise an
    // exception inside a setter during loading; it comes out with the file, line and property in
    // front.
    void SetLimit(int V) {
        if (V < 0) throw EInvalidOperation(_D("Limit must not be negative"));
        FLimit = V;
    }
    std::string Blob;
    int Extra = 0;
    // Adds two values that have no entry in the property table. The last argument of each call
    // decides whether the value is written: Extra when it is not 0, Blob when it has bytes, so
    // Gadget2's text shows neither. Extra is declared before Blob, the order in which they stand
    // in GadgetForm.
    void DefineProperties(TFiler& Filer) override {
        TGraphicControl::DefineProperties(Filer);
        Filer.DefineProperty(
            _D("Extra"), [this](TReader& R) { Extra = static_cast<int>(R.ReadInteger()); },
            [this](TWriter& W) { W.WriteInteger(Extra); }, Extra != 0);
        Filer.DefineBinaryProperty(
            _D("Blob"), [this](const std::string& B) { Blob = B; }, [this] { return Blob; },
            !Blob.empty());
    }

private:
    TMood FMood = mdCalm;
    TSet<TFlag> FFlags;
    double FRatio = 0;
    bool FActive = false;
    // Refers to another gadget without owning it; the destructor leaves it alone.
    TGadget* FBuddy = nullptr;
    int FLimit = 0;
};

// Returns one metaclass object, built on the first call. The entries follow the order of the
// property lines in GadgetForm, and the defaults explain what that text omits: Gadget1 has no
// Limit line because its limit is 0.
TMetaClass& TGadget::StaticClass() {
    static TMetaClass M(_D("TGadget"), &TGraphicControl::StaticClass(), &CreateComponent<TGadget>);
    // The comma expression fills M and then yields true. As the initialiser of a static it runs
    // once, after M exists; as a plain statement it would run the builder again on each call.
    static const bool Filled =
        (TClassBuilder<TGadget>(M)
             .Bool(_D("Active"), &TGadget::Active, &TGadget::SetActive, false)
             .Obj<TGadget>(_D("Buddy"), &TGadget::Buddy, &TGadget::SetBuddy)
             .Str(_D("Caption"), &TGadget::Caption, &TGadget::SetCaption)
             .Ord(_D("Color"), TypeInfoTColor, &TGadget::Color, &TGadget::SetColor, clBtnFace)
             .Ord(_D("Flags"), TypeInfoTFlags, &TGadget::Flags, &TGadget::SetFlags, 0)
             .Obj<TFont>(_D("Font"), &TGadget::Font, &TGadget::SetFont)
             .Stored(&TGadget::IsFontStored)
             .Int(_D("Limit"), &TGadget::Limit, &TGadget::SetLimit, 0)
             .Ord(_D("Mood"), TypeInfoTMood, &TGadget::Mood, &TGadget::SetMood, mdCalm)
             .Bool(_D("ParentFont"), &TGadget::ParentFont, &TGadget::SetParentFont, true)
             .Float(_D("Ratio"), &TGadget::Ratio, &TGadget::SetRatio)
             .Event(_D("OnClick"), TypeInfoTNotifyEvent(), &TGadget::FOnClick),
         true);
    (void)Filled;
    return M;
}

class TGadgetForm : public TForm {
    VCL_DECLARE_CLASS(TGadgetForm, TForm)
public:
    explicit TGadgetForm(TComponent* AOwner) : TForm(AOwner) {}
    // Set during loading to the component of the same name, through the Field entries. The form's
    // text decides whether it is filled; without such an object it stays null.
    TGadget* Gadget1 = nullptr;
    TGadget* Gadget2 = nullptr;
    int Clicks = 0;
    // Bound to OnClick by its name in the text. Because it counts, a handler called twice would
    // show as 2.
    void GadgetClick(TObject*) { ++Clicks; }
};

// The strings must match the text: "Gadget1" and "Gadget2" are object names there, and
// "GadgetClick" is the value of OnClick. Renaming one side alone breaks the binding.
TMetaClass& TGadgetForm::StaticClass() {
    static TMetaClass M(_D("TGadgetForm"), &TForm::StaticClass(), &CreateComponent<TGadgetForm>);
    static const bool Filled = (TClassBuilder<TGadgetForm>(M)
                                    .Field(_D("Gadget1"), &TGadgetForm::Gadget1)
                                    .Field(_D("Gadget2"), &TGadgetForm::Gadget2)
                                    .Method<&TGadgetForm::GadgetClick>(_D("GadgetClick")),
                                true);
    (void)Filled;
    return M;
}

// In the layout the writer produces, so that writing back gives the same text.
const char* const GadgetForm = "object GadgetForm: TGadgetForm\r\n"
                               "  Left = 10\r\n"
                               "  Top = 20\r\n"
                               "  Caption = 'Gadgets'\r\n"
                               "  ClientHeight = 200\r\n"
                               "  ClientWidth = 300\r\n"
                               "  Color = clBtnFace\r\n"
                               "  Font.Charset = ANSI_CHARSET\r\n"
                               "  Font.Color = clWindowText\r\n"
                               "  Font.Height = -11\r\n"
                               "  Font.Name = 'MS Sans Serif'\r\n"
                               "  Font.Style = []\r\n"
                               "  OldCreateOrder = True\r\n"
                               "  Position = poScreenCenter\r\n"
                               "  Scaled = False\r\n"
                               "  PixelsPerInch = 96\r\n"
                               "  TextHeight = 13\r\n"
                               "  object Gadget1: TGadget\r\n"
                               "    Left = -8\r\n"
                               "    Top = 16\r\n"
                               "    Width = 33\r\n"
                               "    Height = 17\r\n"
                               "    Active = True\r\n"
                               "    Buddy = Gadget2\r\n"
                               "    Caption = 'It'#39's '#26085#26412\r\n"
                               "    Color = 1193046\r\n"
                               "    Flags = [flA, flC]\r\n"
                               "    Font.Charset = ANSI_CHARSET\r\n"
                               "    Font.Color = clRed\r\n"
                               "    Font.Height = -13\r\n"
                               "    Font.Name = 'Arial'\r\n"
                               "    Font.Style = [fsBold]\r\n"
                               "    Mood = mdBusy\r\n"
                               "    ParentFont = False\r\n"
                               "    Ratio = 1.500000000000000000\r\n"
                               "    OnClick = GadgetClick\r\n"
                               "    Extra = 7\r\n"
                               "    Blob = {\r\n"
                               "      0102FF}\r\n"
                               "  end\r\n"
                               "  object Gadget2: TGadget\r\n"
                               "    Left = 1\r\n"
                               "    Top = 2\r\n"
                               "    Width = 3\r\n"
                               "    Height = 4\r\n"
                               "  end\r\n"
                               "end\r\n";

class Streaming : public DesktopFixture {
protected:
    // The class is registered after the base set-up, and TearDown undoes both in reverse order, so
    // no registration is left for the next test.
    void SetUp() override {
        DesktopFixture::SetUp();
        RegisterClass(TGadgetForm::StaticClass());
    }
    void TearDown() override {
        UnRegisterClass(TGadgetForm::StaticClass());
        DesktopFixture::TearDown();
    }
    // The file name is only a label for messages; the content comes from Text. The caller owns the
    // result. If reading throws, no unique_ptr exists yet, so the reader itself has to free what
    // it had built.
    static std::unique_ptr<TComponent> Load(const std::string& Text) {
        return std::unique_ptr<TComponent>(
            ReadComponentFromFormFile(Text, _D("Gadget.dfm"), nullptr));
    }
    // A form that does load is destroyed at once, and "no error" then fails the comparison with
    // the expected message.
    static std::string ErrorOf(const std::string& Text) {
        try {
            Load(Text);
        } catch (const Exception& E) {
            return E.what();
        }
        return "no error";
    }
};

// Changes the first occurrence only, so From must be long enough to hit the right line: "    Left
// = 1\r\n" passes over both "Left = 10" and "Left = -8" and finds Gadget2. If From is absent, the
// check records it and std::string::replace then throws out_of_range.
std::string Replace(std::string S, const std::string& From, const std::string& To) {
    size_t At = S.find(From);
    EXPECT_NE(At, std::string::npos) << From;
    return S.replace(At, From.size(), To);
}

} // namespace

TEST_F(Streaming, LoadsEveryKindOfValueIntoTheComponents) {
    auto Root = Load(GadgetForm);
    auto* Form = dynamic_cast<TGadgetForm*>(Root.get());
    ASSERT_NE(Form, nullptr);
    EXPECT_EQ(Form->Name(), _D("GadgetForm"));
    EXPECT_EQ(Form->ClientWidth(), 300);
    EXPECT_EQ(Form->Position(), poScreenCenter);
    EXPECT_FALSE(Form->Scaled());
    // The text gives a height of -11; at 96 pixels per inch that is 11 * 72 / 96 = 8.25, so size
    // 8.
    EXPECT_EQ(Form->Font()->Size(), 8);
    EXPECT_EQ(Form->TextHeight(), 13);
    ASSERT_NE(Form->Gadget1, nullptr) << "published fields are bound by name";
    TGadget* G = Form->Gadget1;
    EXPECT_EQ(G->Left(), -8);
    EXPECT_TRUE(G->Active());
    EXPECT_EQ(G->Buddy(), Form->Gadget2) << "a reference to a later component is resolved";
    EXPECT_EQ(StringToUTF8(G->Caption()), "It's 日本")
        << "text beyond 8 bits survives in both string widths";
    // The text holds the decimal number 1193046, which is 0x123456.
    EXPECT_EQ(G->Color(), 0x123456);
    EXPECT_TRUE(G->Flags().Contains(flC));
    EXPECT_FALSE(G->Flags().Contains(flB));
    EXPECT_EQ(G->Font()->Name(), _D("Arial"));
    EXPECT_EQ(G->Font()->Color(), clRed);
    EXPECT_FALSE(G->ParentFont());
    EXPECT_EQ(G->Mood(), mdBusy);
    EXPECT_DOUBLE_EQ(G->Ratio(), 1.5);
    EXPECT_EQ(G->Extra, 7);
    EXPECT_EQ(G->Blob, std::string("\x01\x02\xFF", 3));
    EXPECT_EQ(G->Parent(), Form);
    // Gadget2 has no ParentFont line, so this checks that the default is left in place.
    EXPECT_TRUE(Form->Gadget2->ParentFont());
    G->Click();
    EXPECT_EQ(Form->Clicks, 1) << "events are bound to the root's published methods";
    EXPECT_FALSE(G->ComponentState().Contains(csLoading));
}

// Compares in both directions: the written binary turned into text, and the text turned into
// binary. The second also catches differences in the bytes that would look alike as text.
TEST_F(Streaming, WritingGivesBackTheSameFormFile) {
    auto Root = Load(GadgetForm);
    std::string Binary = WriteComponentToBinary(Root.get());
    EXPECT_EQ(ObjectBinaryToText(Binary, _D("out")), GadgetForm);
    EXPECT_EQ(Binary, ObjectTextToBinary(GadgetForm, _D("in")));
}

TEST_F(Streaming, ErrorsNameTheLineAndTheProblem) {
    // The numbers in brackets are lines of GadgetForm counted from 1: Buddy is on 24, Flags on 27,
    // Mood on 33, OnClick on 36, and Gadget2 opens on 41. Adding or removing a line in the text
    // shifts the expectations for what follows it.
    struct {
        std::string Text;
        const char* Expected;
    } Cases[] = {
        {Replace(GadgetForm, "object Gadget2: TGadget", "object Gadget2: TWidget"),
         "Gadget.dfm(41): Class TWidget not found"},
        {Replace(GadgetForm, "    Mood = mdBusy", "    Temper = mdBusy"),
         "Gadget.dfm(33): Error reading Gadget1.Temper: Property Temper does not exist"},
        {Replace(GadgetForm, "    Mood = mdBusy", "    Mood = 'busy'"),
         "Gadget.dfm(33): Error reading Gadget1.Mood: Invalid property value"},
        {Replace(GadgetForm, "    Mood = mdBusy", "    Mood = mdSleepy"),
         "Gadget.dfm(33): Error reading Gadget1.Mood: Invalid property value: mdSleepy is not "
         "one of mdCalm, mdBusy"},
        {Replace(GadgetForm, "    Flags = [flA, flC]", "    Flags = [flA, flD]"),
         "Gadget.dfm(27): Error reading Gadget1.Flags: Invalid property value: flD is not one "
         "of flA, flB, flC"},
        {Replace(GadgetForm, "    Buddy = Gadget2", "    Buddy = Gadget9"),
         "Gadget.dfm(24): Error reading Buddy: Invalid reference to Gadget9"},
        {Replace(GadgetForm, "    OnClick = GadgetClick", "    OnClick = GadgetClack"),
         "Gadget.dfm(36): Error reading Gadget1.OnClick: Method GadgetClack not found"},
        {Replace(GadgetForm, "    Left = 1\r\n", "    Limit = -1\r\n"),
         "Gadget.dfm(42): Error reading Gadget2.Limit: Limit must not be negative"},
        {Replace(GadgetForm, "object Gadget2: TGadget", "object Gadget1: TGadget"),
         "Gadget.dfm(41): A component named Gadget1 already exists"},
        {Replace(GadgetForm, "object GadgetForm: TGadgetForm", "object GadgetForm: TNoForm"),
         "Gadget.dfm(1): Class TNoForm not found"},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(ErrorOf(C.Text), C.Expected);
}

// ErrorOf catches the base Exception and sees only the message, so the type is checked here.
TEST_F(Streaming, MissingClassRaisesClassNotFound) {
    EXPECT_THROW(Load(Replace(GadgetForm, "object Gadget2: TGadget", "object Gadget2: TWidget")),
                 EClassNotFound);
}

TEST_F(Streaming, AFormThatFailsToLoadFreesWhatItBuilt) {
    LiveGadgets = 0;
    // The setter throws while Gadget2 is being read, when both gadgets already exist, so a count
    // of 0 means that both were destroyed.
    EXPECT_THROW(Load(Replace(GadgetForm, "    Left = 1\r\n", "    Limit = -1\r\n")), EReadError);
    EXPECT_EQ(LiveGadgets, 0);
    // The first 900 characters end inside the line that opens Gadget2, after the complete block of
    // Gadget1.
    EXPECT_THROW(Load(std::string(GadgetForm).substr(0, 900)), EReadError);
    EXPECT_EQ(LiveGadgets, 0);
}

TEST_F(Streaming, BinaryFormIsReadLikeText) {
    std::string Binary = ObjectTextToBinary(GadgetForm, _D("in"));
    auto Root =
        std::unique_ptr<TComponent>(ReadComponentFromFormFile(Binary, _D("Gadget.res"), nullptr));
    EXPECT_EQ(static_cast<TGadgetForm*>(Root.get())->Gadget1->Mood(), mdBusy);
    // A broken binary names the offset.
    std::string Broken = Binary;
    // After the four letters of the name come the value's tag and then the length byte of the
    // identifier. That byte goes from 6, for mdBusy, to 99.
    Broken[Binary.find("Mood") + 5] = 99;
    try {
        ReadComponentFromFormFile(Broken, _D("Gadget.res"), nullptr);
        FAIL();
    } catch (const EReadError& E) {
        // Only the start of the message is compared, so the test does not depend on where the
        // property lies in the file.
        EXPECT_NE(std::string(E.what()).find("Gadget.res: offset"), std::string::npos) << E.what();
    }
}
