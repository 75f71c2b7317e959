// The root of every class: its metaclass and the tests built on it.
#pragma once

#include "vcl/classes/TMetaClass.h"

class TObject {
public:
    virtual ~TObject() = default;
    static TMetaClass& StaticClass();
    virtual TMetaClass& ClassType() const { return StaticClass(); }
    const String& ClassName() const { return ClassType().ClassName(); }
    bool InheritsFrom(const TMetaClass& C) const { return ClassType().InheritsFrom(&C); }
    template <class T> bool Is() const { return InheritsFrom(T::StaticClass()); }

    // Address of the published field Name in this instance, nullptr when the class has none.
    void* FieldAddress(const String& Name);
    // The published method Name bound to this instance; Code is nullptr when absent.
    TMethod MethodAddress(const String& Name);
    String MethodName(TCodePtr Code) const;
};

// The host's "is"/"as" in one: nullptr when Obj is not a T.
template <class T> T* DynamicCast(TObject* Obj) {
    return Obj && Obj->Is<T>() ? static_cast<T*>(Obj) : nullptr;
}
template <class T> const T* DynamicCast(const TObject* Obj) {
    return Obj && Obj->Is<T>() ? static_cast<const T*>(Obj) : nullptr;
}

// True when Instance's class publishes a property named PropName (case-insensitive).
bool IsPublishedProp(const TObject* Instance, const String& PropName);
