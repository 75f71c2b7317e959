#include "host/TDesignSession.h"

#include "host/TDesignForm.h"
#include "host/TPalette.h"
#include "rtl/Exception.h"
#include "rtl/FileReplace.h"
#include "rtl/SysUtils.h"
#include "vcl/classes/ClassRegistry.h"
#include "vcl/classes/InheritedForms.h"
#include "vcl/classes/ObjectConvert.h"
#include "vcl/classes/TReader.h"
#include "vcl/classes/TTextLineMap.h"
#include "vcl/classes/TValueReader.h"
#include "vcl/classes/TWriter.h"

#include <cerrno>
#include <cstdlib>

namespace {
String RootClassName(std::string_view Binary, const String& SourceName) {
    TValueReader In(Binary, SourceName);
    In.ReadSignature();
    int Flags = 0, ChildPos = 0;
    In.ReadPrefix(Flags, ChildPos);
    return UTF8ToString(In.ReadStr());
}

// Narrow: the value is for a 32-bit property. A decimal value must then fit it; a
// hexadecimal one may use all 32 bits ($FF00000F for a system colour).
int64_t ParseInteger(const String& Value, bool Narrow) {
    std::string S = StringToUTF8(Trim(Value));
    int Base = 10;
    if (!S.empty() && S[0] == '$') {
        S.erase(0, 1);
        Base = 16;
    }
    errno = 0;
    char* End = nullptr;
    long long V = std::strtoll(S.c_str(), &End, Base);
    const bool Fits =
        !Narrow || (Base == 16 ? V >= 0 && V <= UINT32_MAX : V >= INT32_MIN && V <= INT32_MAX);
    if (S.empty() || *End || errno || !Fits)
        throw EConvertError(_D("'") + Value + _D("' is not a valid integer value"));
    return Narrow ? static_cast<int32_t>(static_cast<uint32_t>(V)) : V;
}
} // namespace

TDesignSession::TDesignSession(const std::string& Path, const TPalette& Palette, int CodePage)
    : FPalette(Palette) {
    // Named as the user gave it, as every tool names the file it reads.
    const String SourceName = UTF8ToString(Path);
    const std::string Data = ReadWholeFile(Path);
    FBinary = IsBinaryForm(Data);
    // A damaged binary file is refused for its first fault, as every tool names it.
    if (FBinary) ObjectBinaryToText(Data, SourceName);
    FResourceHeader = !FBinary || TValueReader::HasResourceHeader(Data);
    FByteOrderMark = !FBinary && Data.starts_with("\xEF\xBB\xBF");
    TTextLineMap Lines;
    // A code page given on the command line holds; otherwise the locale's, or the
    // file's own where the locale names no language.
    String CodePageNote;
    const int TextCodePage = FBinary    ? 0
                             : CodePage ? CodePage
                                        : TextFormCodePage(Data, &CodePageNote);
    if (!CodePageNote.empty()) FNotes.push_back(Path + ": " + StringToUTF8(CodePageNote));
    std::string Binary = FBinary ? std::string(WithoutResourceHeader(Data, SourceName))
                                 : ObjectTextToBinary(Data, SourceName, &Lines, TextCodePage);
    FForm = std::make_unique<TDesignForm>(RootClassName(Binary, SourceName));
    // An inherited form is read over its ancestors' form files, as the host's designer
    // reads it, and written back against them; without them it is edited as its own
    // file holds it, so that saving it loses nothing of its own.
    const TAncestorChain Chain = FindAncestorForms(Path, Data);
    if (!Chain.Missing.empty())
        FNotes.push_back(Path + ": an inherited form, edited without what its ancestor gives it: " +
                         Chain.Missing);
    if (!Chain.Files.empty()) {
        const std::string Ancestor = ReadAncestors(Chain.Files, CodePage);
        const std::string Whole = AncestorUnderRootOf(Ancestor, Binary);
        TReader Under(Whole, UTF8ToString(Chain.Files.back()));
        Under.SetKeepUnknown(true);
        Under.ReadRootComponent(FForm.get());
        // What is kept with each component is then what the form's own file holds.
        FForm->ForgetStoredValues();
        FNotes.push_back(Path + ": an inherited form, read over its ancestor's form file " +
                         Chain.Files.back());
    }
    TReader Reader(Binary, SourceName, FBinary ? nullptr : &Lines);
    // Whatever the designer has no class for stands in and keeps its values.
    Reader.SetKeepUnknown(true);
    Reader.ReadRootComponent(FForm.get());
}

std::string TDesignSession::ReadAncestors(const std::vector<std::string>& Files, int CodePage) {
    std::string Joined;
    for (const std::string& File : Files) {
        const String SourceName = UTF8ToString(File);
        const std::string Data = ReadWholeFile(File);
        const bool Binary = IsBinaryForm(Data);
        if (Binary) ObjectBinaryToText(Data, SourceName);
        String Note;
        const int TextCodePage = Binary ? 0 : CodePage ? CodePage : TextFormCodePage(Data, &Note);
        if (!Note.empty()) FNotes.push_back(File + ": " + StringToUTF8(Note));
        TTextLineMap Lines;
        const std::string Own = Binary ? std::string(WithoutResourceHeader(Data, SourceName))
                                       : ObjectTextToBinary(Data, SourceName, &Lines, TextCodePage);
        // Each file is read alone first, so that an error names its own place.
        TDesignForm Alone(RootClassName(Own, SourceName));
        TReader Reader(Own, SourceName, Binary ? nullptr : &Lines);
        Reader.SetKeepUnknown(true);
        Reader.ReadRootComponent(&Alone);
        Joined = Joined.empty() ? Own : MergeInheritedBinary(Joined, Own);
    }
    FAncestor = std::make_unique<TDesignForm>(RootClassName(Joined, _D("ancestor")));
    TReader Reader(Joined, UTF8ToString(Files.back()));
    Reader.SetKeepUnknown(true);
    Reader.ReadRootComponent(FAncestor.get());
    return Joined;
}

TDesignSession::~TDesignSession() = default;

TCustomForm* TDesignSession::Form() const {
    return FForm.get();
}

TComponent* TDesignSession::Drop(const String& ClassName, const String& Name) {
    TMetaClass* C = FPalette.FindClass(ClassName);
    if (!C) C = GetClass(ClassName);
    if (!C) throw EClassNotFound(_D("Class ") + ClassName + _D(" not found"));
    if (!C->Constructor()) throw EComponentError(_D("Cannot create an instance of ") + ClassName);
    String NewName = Name;
    if (NewName.empty()) {
        String Base = C->ClassName();
        if (Base.size() > 1 && (Base[0] == 'T' || Base[0] == 't')) Base.erase(0, 1);
        for (int I = 1; NewName.empty(); ++I) {
            String Candidate = Base + UTF8ToString(std::to_string(I));
            if (!FForm->FindComponent(Candidate)) NewName = Candidate;
        }
    }
    TComponent* Component = C->Create(FForm.get());
    try {
        Component->SetName(NewName);
        // A control goes onto the form; anything else gets its icon's place.
        if (Component->HasParent())
            Component->SetParentComponent(FForm.get());
        else
            Component->SetDesignPosition(8, 8);
    } catch (...) {
        delete Component;
        throw;
    }
    return Component;
}

void TDesignSession::Set(const String& ComponentName, const String& Property, const String& Value) {
    // The component's own message stays as it is; where it came from is said around it.
    try {
        SetValue(ComponentName, Property, Value);
    } catch (const EInvalidOperation& E) {
        throw EInvalidOperation(ComponentName + _D(".") + Property + _D(" = ") + Value + _D(": ") +
                                E.Message());
    }
}

void TDesignSession::SetValue(const String& ComponentName, const String& Property,
                              const String& Value) {
    TComponent* Component =
        SameText(ComponentName, FForm->Name()) ? FForm.get() : FForm->FindComponent(ComponentName);
    if (!Component) throw EComponentError(_D("Component ") + ComponentName + _D(" not found"));
    // "Font.Size": through the objects that published class properties hold.
    TObject* Target = Component;
    const TPropInfo* P = nullptr;
    for (size_t Start = 0;;) {
        size_t Dot = Property.find(_D('.'), Start);
        String Name = Property.substr(Start, Dot == String::npos ? String::npos : Dot - Start);
        P = Target->ClassType().FindProperty(Name);
        if (!P) throw EComponentError(_D("Property ") + Property + _D(" does not exist"));
        if (Dot == String::npos) break;
        TObject* Inner =
            P->PropType->Kind == TTypeKind::tkClass && P->GetObj ? P->GetObj(Target) : nullptr;
        if (!Inner) throw EComponentError(_D("Property ") + Property + _D(" does not exist"));
        Target = Inner;
        Start = Dot + 1;
    }
    const TTypeInfo& T = *P->PropType;
    switch (T.Kind) {
    case TTypeKind::tkInteger:
    case TTypeKind::tkInt64: {
        int64_t V = 0;
        if (!T.IdentToInt(Trim(Value), V)) V = ParseInteger(Value, T.Kind == TTypeKind::tkInteger);
        P->SetOrd(Target, V);
        break;
    }
    case TTypeKind::tkEnumeration: {
        int V = T.EnumValue(Trim(Value));
        if (V < 0) {
            String Names;
            for (const String& Name : T.EnumNames)
                Names += (Names.empty() ? _D("") : _D(", ")) + Name;
            throw EConvertError(ComponentName + _D(".") + Property + _D(": invalid value ") +
                                Value + _D(", not one of ") + Names);
        }
        P->SetOrd(Target, V);
        break;
    }
    case TTypeKind::tkString:
        P->SetStr(Target, Value);
        break;
    case TTypeKind::tkFloat: {
        std::string S = StringToUTF8(Trim(Value));
        char* End = nullptr;
        double V = std::strtod(S.c_str(), &End);
        if (S.empty() || *End)
            throw EConvertError(_D("'") + Value + _D("' is not a valid floating point value"));
        P->SetFloat(Target, V);
        break;
    }
    default:
        throw EComponentError(_D("Property ") + Property + _D(" cannot be set from text"));
    }
}

void TDesignSession::SetClientSize(int Width, int Height) {
    FForm->SetClientWidth(Width);
    FForm->SetClientHeight(Height);
}

std::string TDesignSession::Save(bool Binary) const {
    std::string Data = WriteComponentToBinary(FForm.get(), FAncestor.get());
    if (Binary) return FResourceHeader ? WithResourceHeader(Data, FForm->Name()) : Data;
    std::string Text = ObjectBinaryToText(Data, FForm->Name());
    if (FByteOrderMark && !Text.starts_with("\xEF\xBB\xBF")) Text.insert(0, "\xEF\xBB\xBF");
    return Text;
}
