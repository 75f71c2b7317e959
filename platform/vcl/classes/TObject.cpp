/*
 * Looks up published members through the metaclass of the object's run-time class, so a
 * descendant's entries are searched before its ancestors'.
 */
#include "vcl/classes/TObject.h"

TMetaClass& TObject::StaticClass() {
    // Built on the first call, so a descendant's metaclass can take its address whatever order
    // files initialize in.
    static TMetaClass M(_D("TObject"), nullptr, nullptr);
    return M;
}

void* TObject::FieldAddress(const String& Name) {
    const TFieldInfo* F = ClassType().FindField(Name);
    return F ? F->Address(this) : nullptr;
}

TMethod TObject::MethodAddress(const String& Name) {
    const TMethodInfo* M = ClassType().FindMethod(Name);
    return M ? TMethod{M->Code, this} : TMethod{};
}

String TObject::MethodName(TCodePtr Code) const {
    const TMethodInfo* M = ClassType().FindMethodByCode(Code);
    return M ? M->Name : String();
}

bool IsPublishedProp(const TObject* Instance, const String& PropName) {
    return Instance && Instance->ClassType().FindProperty(PropName) != nullptr;
}
