// Run-time type information: what the form-file reader and writer, and code that
// looks properties up by name, know about a published property's type.
#pragma once

#include "rtl/String.h"

#include <cstdint>
#include <functional>
#include <typeinfo>
#include <vector>

class TObject;
class TMetaClass;

enum class TTypeKind {
    tkInteger,
    tkInt64,
    tkEnumeration,
    tkFloat,
    tkString,
    tkSet,
    tkClass,
    tkMethod,
    tkRecord,
    tkPointer
};

struct TTypeInfo {
    TTypeKind Kind = TTypeKind::tkInteger;
    String Name = {};
    std::vector<String> EnumNames = {};              // tkEnumeration: the value names by ordinal
    const TTypeInfo* CompType = nullptr;             // tkSet: the element enumeration
    TMetaClass& (*ClassType)() = nullptr;            // tkClass: the property's class
    const std::type_info* MethodSignature = nullptr; // tkMethod: the handler's signature
    const TTypeInfo* RefType = nullptr;              // tkPointer: the type pointed at
    // tkInteger: named constants the form file may use (clBtnFace, ANSI_CHARSET, ...).
    std::vector<std::pair<String, int64_t>> IntIdents = {};

    bool IsBoolean() const { return Kind == TTypeKind::tkEnumeration && Name == _D("Boolean"); }
    int EnumValue(const String& Ident) const; // -1 when Ident names no value (case-insensitive)
    bool IdentToInt(const String& Ident, int64_t& Value) const;
    bool IntToIdent(int64_t Value, String& Ident) const;
};

extern const TTypeInfo TypeInfoInteger;
extern const TTypeInfo TypeInfoInt64;
extern const TTypeInfo TypeInfoBoolean;
extern const TTypeInfo TypeInfoString;
extern const TTypeInfo TypeInfoDouble;

// A handler bound to an object, as the host's method pointers: the code of a
// published method's thunk and the object it runs on.
using TCodePtr = void (*)();
struct TMethod {
    TCodePtr Code = nullptr;
    TObject* Data = nullptr;
    bool operator==(const TMethod&) const = default;
};

// A typed event property value. Handlers are published methods, called through a
// thunk that takes the object first.
template <class... A> class TEvent {
public:
    using TCode = void (*)(TObject*, A...);
    TEvent() = default;
    explicit TEvent(TMethod M) : FMethod(M) {}
    explicit operator bool() const { return FMethod.Code != nullptr; }
    void operator()(A... Args) const {
        reinterpret_cast<TCode>(FMethod.Code)(FMethod.Data, Args...);
    }
    const TMethod& Method() const { return FMethod; }
    static const TTypeInfo& TypeInfo(const Char* Name) {
        static const TTypeInfo Info{
            .Kind = TTypeKind::tkMethod, .Name = Name, .MethodSignature = &typeid(TCode)};
        return Info;
    }

private:
    TMethod FMethod;
};

using TNotifyEvent = TEvent<TObject*>;
const TTypeInfo& TypeInfoTNotifyEvent();

// The published property of a class: its type and how to read and write it.
struct TPropInfo {
    // The host's marker for "no default": the value is always stored.
    static constexpr int64_t NoDefault = INT64_MIN;

    String Name;
    const TTypeInfo* PropType = nullptr;
    std::function<int64_t(const TObject*)> GetOrd; // integers, enumerations, sets (bits)
    std::function<void(TObject*, int64_t)> SetOrd;
    std::function<String(const TObject*)> GetStr;
    std::function<void(TObject*, const String&)> SetStr;
    std::function<double(const TObject*)> GetFloat;
    std::function<void(TObject*, double)> SetFloat;
    std::function<TObject*(const TObject*)> GetObj; // owned persistents and component references
    std::function<void(TObject*, TObject*)> SetObj;
    std::function<TMethod(const TObject*)> GetMethod;
    std::function<void(TObject*, TMethod)> SetMethod;
    int64_t Default = NoDefault;
    std::function<bool(const TObject*)> Stored; // empty: always stored (subject to the default)

    bool IsStored(const TObject* Instance) const { return !Stored || Stored(Instance); }
};

// A published field: the address in an instance where a component reference lives.
struct TFieldInfo {
    String Name;
    TMetaClass& (*ClassType)();
    std::function<void*(TObject*)> Address;
};

// A published method: its name and the thunk that runs it on an instance.
struct TMethodInfo {
    String Name;
    TCodePtr Code;
    const std::type_info* Signature;
};

// Thunk for a published method: calls the member function on the object passed first.
template <auto M> struct TMethodThunk;
template <class C, class... A, void (C::*M)(A...)> struct TMethodThunk<M> {
    using TCode = void (*)(TObject*, A...);
    static void Call(TObject* Self, A... Args) { (static_cast<C*>(Self)->*M)(Args...); }
};
