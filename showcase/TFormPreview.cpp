#include "TFormPreview.h"

#include "component/Scalvane.h"
#include "rtl/Exception.h"
#include "vcl/classes/ClassRegistry.h"
#include "vcl/classes/ReadComponentRes.h"
#include "vcl/classes/TStoredValues.h"
#include "vcl/classes/TValueReader.h"
#include "vcl/classes/TValueWriter.h"
#include "vcl/forms/TCustomForm.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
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
    std::optional<int64_t> Width, Height, Dpi, OuterWidth, OuterHeight;
    while (!In.EndOfList()) {
        std::string Name = In.ReadStr();
        bool Int = IsInteger(In.NextValue());
        if (Int && SameAscii(Name, "ClientWidth"))
            Width = In.ReadInteger();
        else if (Int && SameAscii(Name, "ClientHeight"))
            Height = In.ReadInteger();
        else if (Int && SameAscii(Name, "PixelsPerInch"))
            Dpi = In.ReadInteger();
        else if (Int && SameAscii(Name, "Width"))
            OuterWidth = In.ReadInteger();
        else if (Int && SameAscii(Name, "Height"))
            OuterHeight = In.ReadInteger();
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
    // A frame's file gives its size only: that is the client area it was designed with.
    if (!Width && !Height) {
        Width = OuterWidth;
        Height = OuterHeight;
    }
    Metric("DesignFrmW", Width);
    Metric("DesignFrmH", Height);
    Metric("DesignDpiW", Dpi);
    Metric("DesignDpiH", Dpi);
    Entry.WriteListEnd();
    Entry.WriteListEnd();
    Binary.insert(In.Position(), Entry.Data());
}

TCustomForm* TFormPreview::Load(const std::string& Data, const std::string& Path, int CodePage,
                                bool AddScalvane, int& Placeholders) {
    // A form file may name the component itself and every class of the library.
    RegisterClass(TScalvane::StaticClass());
    std::function<void(std::string&)> Amend;
    if (AddScalvane) Amend = &AddScalvaneEntry;
    TAnyFormFile F = ReadAnyFormFile(Data, UTF8ToString(Path), CodePage, Amend);
    auto* Form = DynamicCast<TCustomForm>(F.Root);
    if (!Form) {
        delete F.Root;
        throw EReadError(UTF8ToString(Path + ": the root of the form file is not a form"));
    }
    Placeholders = F.Placeholders;
    // A frame's file is shown as the client area of a form, at the frame's size.
    if (const TStoredValues* S = Form->StoredValues()) {
        auto Has = [&](const char* Name) {
            for (const auto& E : S->Entries())
                if (SameAscii(E.Name, Name)) return true;
            return false;
        };
        if (!Has("ClientWidth") && !Has("ClientHeight") && Has("Width") && Has("Height")) {
            const int W = Form->Width(), H = Form->Height();
            Form->SetClientWidth(W);
            Form->SetClientHeight(H);
        }
    }
    return Form;
}

TCustomForm* TFormPreview::LoadFile(const std::string& Path, int CodePage, bool AddScalvane,
                                    int& Placeholders) {
    std::error_code Error;
    if (std::filesystem::is_directory(Path, Error))
        throw EReadError(UTF8ToString(Path + ": is a directory, not a form file"));
    std::ifstream In(Path, std::ios::binary);
    if (!In) throw EReadError(UTF8ToString(Path + ": cannot open: " + std::strerror(errno)));
    std::string Data((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
    if (In.bad()) throw EReadError(UTF8ToString(Path + ": cannot read: " + std::strerror(errno)));
    return Load(Data, Path, CodePage, AddScalvane, Placeholders);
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
