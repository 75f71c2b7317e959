#include "TFormPreview.h"

#include "component/Scalvane.h"
#include "rtl/Exception.h"
#include "rtl/FileReplace.h"
#include "vcl/classes/ClassRegistry.h"
#include "vcl/classes/InheritedForms.h"
#include "vcl/classes/ObjectConvert.h"
#include "vcl/classes/ReadComponentRes.h"
#include "vcl/classes/TStoredValues.h"
#include "vcl/classes/TValueReader.h"
#include "vcl/classes/TValueWriter.h"
#include "vcl/controls/TPlaceholderControl.h"
#include "vcl/controls/TPlaceholderWinControl.h"
#include "vcl/forms/TCustomForm.h"

#include <functional>
#include <optional>

namespace {
// Passes over one entry and everything inside it.
void SkipEntry(TValueReader& In) {
    In.EnterNesting();
    int Flags = 0, ChildPos = 0;
    In.ReadPrefix(Flags, ChildPos);
    In.ReadStr();
    In.ReadStr();
    while (!In.EndOfList()) {
        In.ReadStr();
        In.SkipValue();
    }
    In.ReadListEnd();
    while (!In.EndOfList())
        SkipEntry(In);
    In.ReadListEnd();
    In.LeaveNesting();
}

bool IsInteger(TValueType V) {
    return V == vaInt8 || V == vaInt16 || V == vaInt32;
}
} // namespace

void TFormPreview::AddScalvaneEntry(std::string& Binary) {
    TValueReader In(Binary, _D("form"));
    In.ReadSignature();
    int Flags = 0, ChildPos = 0;
    In.ReadPrefix(Flags, ChildPos);
    In.ReadStr();
    In.ReadStr();
    std::optional<int64_t> Width, Height, Dpi;
    while (!In.EndOfList()) {
        std::string Name = In.ReadStr();
        bool Int = IsInteger(In.NextValue());
        if (Int && SameAscii(Name, "ClientWidth"))
            Width = In.ReadInteger();
        else if (Int && SameAscii(Name, "ClientHeight"))
            Height = In.ReadInteger();
        else if (Int && SameAscii(Name, "PixelsPerInch"))
            Dpi = In.ReadInteger();
        else
            In.SkipValue();
    }
    In.ReadListEnd();
    while (!In.EndOfList()) {
        TValueReader Peek = In;
        Peek.ReadPrefix(Flags, ChildPos);
        if (SameAscii(Peek.ReadStr(), "TScalvane")) return;
        SkipEntry(In);
    }
    // As the designer writes a TScalvane just dropped: its icon's place, then the
    // design metrics of the form as the file has it (missing ones are left out, and
    // the component takes them from the form as it loads).
    TValueWriter Entry;
    Entry.WriteStr("TScalvane");
    Entry.WriteStr("Scalvane1");
    Entry.WriteStr("Left");
    Entry.WriteInteger(8);
    Entry.WriteStr("Top");
    Entry.WriteInteger(8);
    auto Metric = [&](const char* Name, const std::optional<int64_t>& Value) {
        if (!Value) return;
        Entry.WriteStr(Name);
        Entry.WriteInteger(*Value);
    };
    // A file that gives the window's size (or a frame's) leaves the client size to the
    // form: the component takes it as the form loads.
    Metric("DesignFrmW", Width);
    Metric("DesignFrmH", Height);
    Metric("DesignDpiW", Dpi);
    Metric("DesignDpiH", Dpi);
    Entry.WriteListEnd();
    Entry.WriteListEnd();
    Binary.insert(In.Position(), Entry.Data());
}

namespace {
// Tells of every placeholder control, on the form or in its frames, that its file
// gives no width or height for, where its alignment does not size it either.
void ReportUnsizedPlaceholders(TComponent* Owner, const std::string& Path, std::ostream& Notes) {
    for (int I = 0; I < Owner->ComponentCount(); ++I) {
        TComponent* C = Owner->Components(I);
        if (C->ComponentCount() > 0) ReportUnsizedPlaceholders(C, Path, Notes);
        auto* Ctl = DynamicCast<TControl>(C);
        const TStoredValues* S = C->StoredValues();
        if (!Ctl || !S || !(C->Is<TPlaceholderControl>() || C->Is<TPlaceholderWinControl>()))
            continue;
        auto Has = [&](const char* Name) {
            for (const auto& E : S->Entries())
                if (SameAscii(E.Name, Name)) return true;
            return false;
        };
        const TAlign A = Ctl->Align();
        const bool AlignedWidth = A == alTop || A == alBottom || A == alClient;
        const bool AlignedHeight = A == alLeft || A == alRight || A == alClient;
        std::string Missing;
        if (!Has("Width") && !AlignedWidth)
            Missing = "Width (shown " + std::to_string(Ctl->Width()) + " wide)";
        if (!Has("Height") && !AlignedHeight)
            Missing += (Missing.empty() ? "" : " and ") + std::string("Height (shown ") +
                       std::to_string(Ctl->Height()) + " high)";
        if (!Missing.empty())
            Notes << Path << ": " << StringToUTF8(C->Name()) << " (" << StringToUTF8(C->ClassName())
                  << ", a placeholder) has no " << Missing
                  << " in the file; its class sets it in code" << std::endl;
    }
}
} // namespace

namespace {
// The binary form of a form file, read alone first so that its errors name its own
// place. A text is read in CodePage, or as the locale leaves it (0).
std::string CheckedBinary(const std::string& Data, const std::string& Path, int CodePage,
                          std::ostream& Notes) {
    TAnyFormFile Alone = ReadAnyFormFile(Data, UTF8ToString(Path), CodePage);
    delete Alone.Root;
    if (!Alone.CodePageNote.empty())
        Notes << Path << ": " << StringToUTF8(Alone.CodePageNote) << std::endl;
    if (IsBinaryForm(Data)) return std::string(WithoutResourceHeader(Data, UTF8ToString(Path)));
    if (CodePage == 0) CodePage = TextFormCodePage(Data);
    return ObjectTextToBinary(Data, UTF8ToString(Path), nullptr, CodePage);
}
} // namespace

TCustomForm* TFormPreview::Load(const std::string& Data, const std::string& Path, int CodePage,
                                bool AddScalvane, int& Placeholders, std::ostream& Notes,
                                bool& AncestorMissing) {
    // A form file may name the component itself and every class of the library.
    RegisterClass(TScalvane::StaticClass());
    std::function<void(std::string&)> Amend;
    if (AddScalvane) Amend = &AddScalvaneEntry;
    // An inherited form is read on top of its ancestors' form files, as the designer
    // reads it; each file is read alone first, so that an error names its own place.
    const TAncestorChain Chain = FindAncestorForms(Path, Data);
    AncestorMissing = !Chain.Missing.empty();
    if (AncestorMissing)
        Notes << Path
              << ": an inherited form, shown without what its ancestor gives it: " << Chain.Missing
              << std::endl;
    std::string Joined;
    for (const std::string& File : Chain.Files) {
        const std::string Binary = CheckedBinary(ReadWholeFile(File), File, CodePage, Notes);
        Joined = Joined.empty() ? Binary : MergeInheritedBinary(Joined, Binary);
        Notes << Path << ": read on top of its ancestor's form file " << File << std::endl;
    }
    if (!Joined.empty())
        Joined = MergeInheritedBinary(Joined, CheckedBinary(Data, Path, CodePage, Notes));
    TAnyFormFile F =
        ReadAnyFormFile(Joined.empty() ? Data : Joined, UTF8ToString(Path), CodePage, Amend);
    auto* Form = DynamicCast<TCustomForm>(F.Root);
    if (!Form) {
        delete F.Root;
        throw EReadError(UTF8ToString(Path + ": the root of the form file is not a form"));
    }
    Placeholders = F.Placeholders;
    if (!F.CodePageNote.empty()) Notes << Path << ": " << StringToUTF8(F.CodePageNote) << std::endl;
    ReportUnsizedPlaceholders(Form, Path, Notes);
    return Form;
}

TCustomForm* TFormPreview::LoadFile(const std::string& Path, int CodePage, bool AddScalvane,
                                    int& Placeholders, std::ostream& Notes,
                                    bool& AncestorMissing) {
    const std::string Data = ReadWholeFile(Path);
    // A damaged binary file is refused for its first fault, as every tool names it.
    if (IsBinaryForm(Data)) ObjectBinaryToText(Data, UTF8ToString(Path));
    return Load(Data, Path, CodePage, AddScalvane, Placeholders, Notes, AncestorMissing);
}

std::string TFormPreview::InertReason(TCustomForm* Form, TScalvane* S) {
    const std::string Name = StringToUTF8(S->Name());
    if (!Form->FieldAddress(S->Name()))
        return "no published field " + Name + " in " + StringToUTF8(Form->ClassName());
    // A form read in full keeps what its file held for every component it read.
    if (Form->StoredValues() && !S->StoredValues())
        return "created in code, not read from the form file";
    return "";
}

void TFormPreview::ReportScalvanes(TCustomForm* Form, std::ostream& Out) {
    for (int I = 0; I < Form->ComponentCount(); ++I) {
        auto* S = DynamicCast<TScalvane>(Form->Components(I));
        if (!S) continue;
        Out << "scalvane " << StringToUTF8(S->Name());
        const std::string Reason = InertReason(Form, S);
        if (Reason.empty())
            Out << " active";
        else
            Out << " inert: " << Reason;
        Out << '\n';
    }
}
