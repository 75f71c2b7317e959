// Every input the fuzzers found, kept: each one now loads, converts back and forth,
// or is refused with an error that names its place in the file.
#include "TFuzzForm.h"

#include "rtl/CodePage.h"
#include "rtl/Exception.h"
#include "support/DesktopFixture.h"
#include "vcl/classes/ObjectConvert.h"
#include "vcl/classes/ReadComponentRes.h"
#include "vcl/classes/TWriter.h"
#include "vcl/stdctrls/TComboBox.h"
#include "vcl/stdctrls/TEdit.h"
#include "vcl/stdctrls/TLabel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

using testing::HasSubstr;

namespace {

std::string Finding(const std::string& Name) {
    std::ifstream In(std::string(FUZZ_FINDINGS) + "/" + Name, std::ios::binary);
    std::ostringstream S;
    S << In.rdbuf();
    EXPECT_FALSE(S.str().empty()) << Name;
    return S.str();
}

class FuzzFindings : public DesktopFixture {
protected:
    void SetUp() override {
        DesktopFixture::SetUp();
        RegisterFuzzClasses();
    }
    // The error that reading the finding into a new form gives, or "" when it loads.
    std::string LoadError(const std::string& Name) {
        try {
            FForm.reset(ReadComponentFromFormFile(Finding(Name), UTF8ToString(Name), nullptr));
        } catch (const Exception& E) {
            return E.what();
        }
        return "";
    }
    std::unique_ptr<TComponent> FForm;
};

TEST_F(FuzzFindings, RefusedEntriesNameTheirPlace) {
    struct TCase {
        const char* File;
        const char* Error;
    } Cases[] = {
        // A control read as its own parent, or as the parent of its own parent.
        {"load--parent-cycle-self.bin",
         "load--parent-cycle-self.bin: offset 23: A control cannot have itself as its parent"},
        {"loadtext--parent-cycle-self.dfm",
         "loadtext--parent-cycle-self.dfm(3): A control cannot have itself as its parent"},
        {"loadtext--parent-cycle-two.dfm", "loadtext--parent-cycle-two.dfm(4): A control cannot "
                                           "have one of its own children as its parent"},
        // A root name that is no identifier.
        {"load--root-name-invalid.bin", "load--root-name-invalid.bin: offset 4: "},
#ifdef RTL_NARROW_STRING
        {"loadtext--root-name-invalid.dfm", "loadtext--root-name-invalid.dfm(1): "},
#endif
        // A nested form class that has no form resource of its own.
        {"load--nested-form-resnotfound.bin",
         "load--nested-form-resnotfound.bin: offset 24: Resource TFUZZFORM not found"},
        {"loadtext--nested-form-resnotfound.dfm",
         "loadtext--nested-form-resnotfound.dfm(2): Resource TFUZZFORM not found"},
    };
    for (const TCase& C : Cases)
        EXPECT_THAT(LoadError(C.File), HasSubstr(C.Error)) << C.File;
#ifndef RTL_NARROW_STRING
    // A name of a letter beyond ASCII is one the Unicode hosts take.
    FForm.reset(ReadComponentFromFormFile(Finding("loadtext--root-name-invalid.dfm"),
                                          _D("loadtext--root-name-invalid.dfm"), nullptr,
                                          CP_UTF8_TEXT));
    EXPECT_EQ(FForm->Name(), u"\u00E9");
#endif
}

TEST_F(FuzzFindings, ExtremeSizesLoadWithoutOverflow) {
    // The sanitizer flavour stops at any signed overflow; the others check the results.
    for (const char* File :
         {"loadtext--ub-tcombobox-height.dfm", "loadtext--ub-tcustomform-clientwidth.dfm",
          "loadtext--ub-tedit-textheight-plus8.dfm", "loadtext--ub-tfont-setsize.dfm",
          "loadtext--ub-tfont-textheight-neg.dfm", "loadtext--ub-tfont-textwidth.dfm",
          "loadtext--ub-tlabel-lines.dfm", "loadtext--ub-tlabel-right.dfm"}) {
        EXPECT_EQ(LoadError(File), "") << File;
        auto* Form = dynamic_cast<TFuzzForm*>(FForm.get());
        ASSERT_NE(Form, nullptr) << File;
        for (TControl* C :
             {static_cast<TControl*>(Form->Label1), static_cast<TControl*>(Form->Edit1),
              static_cast<TControl*>(Form->ComboBox1)})
            if (C) {
                EXPECT_GT(C->Height(), 0) << File;
                EXPECT_GE(C->Width(), 0) << File;
            }
    }
    EXPECT_EQ(LoadError("loadtext--ub-tcustomform-clientwidth.dfm"), "");
    // Held within the 2^28 pixels that a control's geometry keeps to.
    EXPECT_EQ(dynamic_cast<TFuzzForm*>(FForm.get())->Width(), 1 << 28);
}

TEST(FuzzFindingsConvert, EachConverterAcceptsWhatTheOtherWrites) {
    // Null would be written as the end of the list: the text is refused where it stands.
    std::string Text = Finding("roundtrip--null-in-list.dfm");
    try {
        ObjectTextToBinary(Text, _D("n.dfm"));
        ADD_FAILURE() << "Null in a list was converted";
    } catch (const EReadError& E) {
        EXPECT_STREQ(E.what(), "n.dfm(3): Null cannot be an item of a list");
    }
    // A class name with a blank would give text that does not read back.
    try {
        ObjectBinaryToText(Finding("roundtrip--binary-name-not-identifier.bin"), _D("b.bin"));
        ADD_FAILURE() << "a class name with a blank was written as text";
    } catch (const EReadError& E) {
        EXPECT_STREQ(E.what(), "b.bin: offset 4: Invalid class name 'A B' for the text form");
    }
    // A name beyond ASCII is UTF-8 in the binary; the text says so with its byte order
    // mark, so that it reads back in any code page. A name that is no UTF-8 is refused.
    std::string Utf8Name = Finding("roundtrip--binary-name-utf8.bin");
    std::string Utf8Text = ObjectBinaryToText(Utf8Name, _D("u.bin"));
    EXPECT_EQ(Utf8Text.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(ObjectTextToBinary(Utf8Text, _D("u.dfm"), nullptr, 1252), Utf8Name);
    std::string Latin1Name = Utf8Name;
    Latin1Name.replace(10, 5, "\x01\xE9");
    try {
        ObjectBinaryToText(Latin1Name, _D("l.bin"));
        ADD_FAILURE() << "a name that is no UTF-8 was written as text";
    } catch (const EReadError& E) {
        EXPECT_THAT(E.what(), HasSubstr("l.bin: offset 10: Invalid object name"));
    }
    // Currency near the ends of its range reads back to the ten-thousandth.
    std::string Currency = Finding("roundtrip--currency-near-limit.bin");
    EXPECT_EQ(ObjectTextToBinary(ObjectBinaryToText(Currency, _D("c.bin")), _D("c.dfm")), Currency);
    // The text of a subnormal extended value reads back as that value.
    std::string Denormal = Finding("roundtrip--extended-denormal.bin");
    EXPECT_EQ(ObjectTextToBinary(ObjectBinaryToText(Denormal, _D("d.bin")), _D("d.dfm")), Denormal);
    try {
        ObjectTextToBinary(Finding("text2bin--unplaced-set-element-too-long.dfm"), _D("s.dfm"));
        ADD_FAILURE() << "a set element of 300 characters was converted";
    } catch (const EReadError& E) {
        EXPECT_STREQ(E.what(), "s.dfm(2): Set element too long");
    }
}

// A form read by the reader that keeps everything and written again is the file it
// read: no entry lost or moved, no value changed, whatever the program lacks.
TEST_F(FuzzFindings, KeptFormsWriteBackAsTheyWereRead) {
    int Files = 0;
    for (const auto& Entry : std::filesystem::directory_iterator(FUZZ_FINDINGS)) {
        const std::string Name = Entry.path().filename().string();
        if (!Name.starts_with("keep--")) continue;
        const String Source = UTF8ToString(Name);
        const std::string File = Finding(Name);
        const std::string Binary = IsBinaryForm(File)
                                       ? std::string(WithoutResourceHeader(File, Source))
                                       : ObjectTextToBinary(File, Source, nullptr, 65001);
        TAnyFormFile F;
        ASSERT_NO_THROW(F = ReadAnyFormFile(Binary, Source)) << Name;
        std::unique_ptr<TComponent> Root(F.Root);
        EXPECT_EQ(WriteComponentToBinary(Root.get()), Binary) << Name;
        ++Files;
    }
    EXPECT_GT(Files, 0);
}

// A form at other pixels per inch than the screen's is scaled to it when read, and
// then written as it is: the screen's pixels per inch with the geometry it now has,
// never the one with the other.
TEST_F(FuzzFindings, AScaledFormIsWrittenAtTheScaleItHas) {
    const std::string Text = Finding("scale--pixelsperinch-120.dfm");
    std::unique_ptr<TComponent> Root(ReadAnyFormFile(Text, _D("s.dfm")).Root);
    const std::string Written = WriteComponentToBinary(Root.get());
    std::string Out = ObjectBinaryToText(Written, _D("s.bin"));
    std::erase(Out, '\r');
    for (const char* Line : {"  ClientHeight = 240\n", "  ClientWidth = 320\n",
                             "  Font.Height = -9\n", "  PixelsPerInch = 96\n",
                             "    Left = 8\n    Top = 16\n    Width = 75\n    Height = 25\n"})
        EXPECT_NE(Out.find(Line), std::string::npos) << Line << Out;
    std::unique_ptr<TComponent> Again(ReadAnyFormFile(Written, _D("s.bin")).Root);
    EXPECT_EQ(WriteComponentToBinary(Again.get()), Written);
}

// An inherited entry changes what the ancestor made; one that names a component
// this file made (here its own parent) would merge two entries into one and lose
// the second on writing: it is refused where it stands.
TEST_F(FuzzFindings, AnInheritedEntryNeverTakesOverAnotherEntryOfTheFile) {
    try {
        delete ReadAnyFormFile(Finding("loadany--inherited-names-its-parent.dfm"), _D("i.dfm"))
            .Root;
        ADD_FAILURE() << "read";
    } catch (const EReadError& E) {
        EXPECT_THAT(E.what(), HasSubstr("i.dfm(2): "));
    }
}

// Bytes after the root entry are refused alike by every reader, where they start.
TEST_F(FuzzFindings, DataAfterTheRootIsRefusedByEveryReader) {
    const std::string File = Finding("load--data-after-root.bin");
    const char* Expected = "t.bin: offset 28: Data after the end of the root object";
    auto Refusal = [&](const std::function<void()>& Read) {
        try {
            Read();
        } catch (const EReadError& E) {
            return std::string(E.what());
        }
        return std::string("read without a word");
    };
    EXPECT_EQ(Refusal([&] { ObjectBinaryToText(File, _D("t.bin")); }), Expected);
    EXPECT_EQ(Refusal([&] { delete ReadAnyFormFile(File, _D("t.bin")).Root; }), Expected);
    EXPECT_EQ(Refusal([&] { delete ReadComponentFromFormFile(File, _D("t.bin"), nullptr); }),
              Expected);
}

} // namespace
