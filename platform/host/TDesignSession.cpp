#include "host/TDesignSession.h"

#include "host/TDesignForm.h"
#include "host/TPalette.h"
#include "rtl/Exception.h"
#include "rtl/SysUtils.h"
#include "vcl/classes/ClassRegistry.h"
#include "vcl/classes/ObjectConvert.h"
#include "vcl/classes/TReader.h"
#include "vcl/classes/TTextLineMap.h"
#include "vcl/classes/TValueReader.h"
#include "vcl/classes/TWriter.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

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
    String SourceName = UTF8ToString(Path.substr(Path.find_last_of('/') + 1));
    std::ifstream In(Path, std::ios::binary);
    if (!In) throw EFilerError(_D("Cannot open file ") + UTF8ToString(Path));
    std::ostringstream Buffer;
    Buffer << In.rdbuf();
    std::string Data = Buffer.str();
    FBinary = IsBinaryForm(Data);
    FResourceHeader = !FBinary || TValueReader::HasResourceHeader(Data);
    FByteOrderMark = !FBinary && Data.starts_with("\xEF\xBB\xBF");
    TTextLineMap Lines;
    std::string Binary = FBinary ? std::string(WithoutResourceHeader(Data, SourceName))
                                 : ObjectTextToBinary(Data, SourceName, &Lines, CodePage);
    FForm = std::make_unique<TDesignForm>(RootClassName(Binary, SourceName));
    TReader Reader(Binary, SourceName, FBinary ? nullptr : &Lines);
    // Whatever the designer has no class for stands in and keeps its values.
    Reader.SetKeepUnknown(true);
    Reader.ReadRootComponent(FForm.get());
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
        if (V < 0) throw EConvertError(_D("Invalid property value ") + Value);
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
    std::string Data = WriteComponentToBinary(FForm.get());
    if (Binary) return FResourceHeader ? WithResourceHeader(Data, FForm->Name()) : Data;
    std::string Text = ObjectBinaryToText(Data, FForm->Name());
    if (FByteOrderMark && !Text.starts_with("\xEF\xBB\xBF")) Text.insert(0, "\xEF\xBB\xBF");
    return Text;
}
