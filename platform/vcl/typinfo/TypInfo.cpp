/*
 * Looks up names and values in a type's tables by linear search and defines the descriptors of the
 * basic types. Name lookups ignore case, and the first match wins.
 */
#include "vcl/typinfo/TypInfo.h"

#include "rtl/SysUtils.h"

int TTypeInfo::EnumValue(const String& Ident) const {
    for (size_t I = 0; I < EnumNames.size(); ++I)
        if (SameText(EnumNames[I], Ident)) return static_cast<int>(I);
    return -1;
}

bool TTypeInfo::IdentToInt(const String& Ident, int64_t& Value) const {
    for (const auto& [Name, V] : IntIdents)
        if (SameText(Name, Ident)) {
            Value = V;
            return true;
        }
    return false;
}

// When two names share a value, the one listed first is returned. On failure Ident is left as it
// was.
bool TTypeInfo::IntToIdent(int64_t Value, String& Ident) const {
    for (const auto& [Name, V] : IntIdents)
        if (V == Value) {
            Ident = Name;
            return true;
        }
    return false;
}

const TTypeInfo TypeInfoInteger{.Kind = TTypeKind::tkInteger, .Name = _D("Integer")};
const TTypeInfo TypeInfoInt64{.Kind = TTypeKind::tkInt64, .Name = _D("Int64")};
// The order gives the ordinals 0 and 1, and IsBoolean recognises the type by this name.
const TTypeInfo TypeInfoBoolean{.Kind = TTypeKind::tkEnumeration,
                                .Name = _D("Boolean"),
                                .EnumNames = {_D("False"), _D("True")}};
const TTypeInfo TypeInfoString{.Kind = TTypeKind::tkString, .Name = _D("string")};
const TTypeInfo TypeInfoDouble{.Kind = TTypeKind::tkFloat, .Name = _D("Double")};

const TTypeInfo& TypeInfoTNotifyEvent() {
    return TNotifyEvent::TypeInfo(_D("TNotifyEvent"));
}
