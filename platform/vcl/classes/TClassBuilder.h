// Fills a metaclass with the published properties, fields and methods of class C,
// from plain member accessors, so each class lists its published part in one place.
#pragma once

#include "vcl/classes/TMetaClass.h"
#include "vcl/classes/TObject.h"
#include "vcl/classes/TSet.h"

#include <functional>
#include <type_traits>

template <class> struct TSetterArg;
template <class K, class T> struct TSetterArg<void (K::*)(T)> { using type = std::decay_t<T>; };

template <class> struct IsTSet : std::false_type {};
template <class E> struct IsTSet<TSet<E>> : std::true_type {};

template <class C> class TClassBuilder {
public:
    static constexpr int64_t NoDefault = TPropInfo::NoDefault;

    explicit TClassBuilder(TMetaClass& M) : FM(M) {}

    // Integer, enumeration, Boolean and set properties.
    template <class G, class S>
    TClassBuilder& Ord(const Char* Name, const TTypeInfo& Type, G Get, S Set,
                       int64_t Default = NoDefault) {
        using T = typename TSetterArg<S>::type;
        TPropInfo P;
        P.Name = Name;
        P.PropType = &Type;
        P.Default = Default;
        P.GetOrd = [Get](const TObject* O) -> int64_t {
            auto V = std::invoke(Get, static_cast<const C*>(O));
            if constexpr (IsTSet<std::decay_t<decltype(V)>>::value)
                return V.Bits();
            else
                return static_cast<int64_t>(V);
        };
        P.SetOrd = [Set](TObject* O, int64_t V) {
            if constexpr (IsTSet<T>::value)
                std::invoke(Set, static_cast<C*>(O), T::FromBits(static_cast<uint32_t>(V)));
            else
                std::invoke(Set, static_cast<C*>(O), static_cast<T>(V));
        };
        return Add(std::move(P));
    }
    template <class G, class S>
    TClassBuilder& Int(const Char* Name, G Get, S Set, int64_t Default = NoDefault) {
        return Ord(Name, TypeInfoInteger, Get, Set, Default);
    }
    template <class G, class S> TClassBuilder& Bool(const Char* Name, G Get, S Set, bool Default) {
        return Ord(Name, TypeInfoBoolean, Get, Set, Default ? 1 : 0);
    }
    template <class G, class S> TClassBuilder& Str(const Char* Name, G Get, S Set) {
        TPropInfo P;
        P.Name = Name;
        P.PropType = &TypeInfoString;
        P.GetStr = [Get](const TObject* O) {
            return String(std::invoke(Get, static_cast<const C*>(O)));
        };
        P.SetStr = [Set](TObject* O, const String& V) { std::invoke(Set, static_cast<C*>(O), V); };
        return Add(std::move(P));
    }
    template <class G, class S> TClassBuilder& Float(const Char* Name, G Get, S Set) {
        TPropInfo P;
        P.Name = Name;
        P.PropType = &TypeInfoDouble;
        P.GetFloat = [Get](const TObject* O) {
            return static_cast<double>(std::invoke(Get, static_cast<const C*>(O)));
        };
        P.SetFloat = [Set](TObject* O, double V) { std::invoke(Set, static_cast<C*>(O), V); };
        return Add(std::move(P));
    }
    // A property of class type P: an owned persistent (Font, Items) or a component reference.
    template <class P, class G, class S> TClassBuilder& Obj(const Char* Name, G Get, S Set) {
        static const TTypeInfo Type{.Kind = TTypeKind::tkClass, .ClassType = &P::StaticClass};
        TPropInfo Prop;
        Prop.Name = Name;
        Prop.PropType = &Type;
        Prop.GetObj = [Get](const TObject* O) -> TObject* {
            return std::invoke(Get, static_cast<const C*>(O));
        };
        Prop.SetObj = [Set](TObject* O, TObject* V) {
            std::invoke(Set, static_cast<C*>(O), DynamicCast<P>(V));
        };
        return Add(std::move(Prop));
    }
    // An event property stored in field Member of type TEvent<...>.
    template <class E, class K>
    TClassBuilder& Event(const Char* Name, const TTypeInfo& Type, E K::*Member) {
        TPropInfo P;
        P.Name = Name;
        P.PropType = &Type;
        P.GetMethod = [Member](const TObject* O) {
            return (static_cast<const K*>(static_cast<const C*>(O))->*Member).Method();
        };
        P.SetMethod = [Member](TObject* O, TMethod M) {
            static_cast<K*>(static_cast<C*>(O))->*Member = E(M);
        };
        return Add(std::move(P));
    }
    // Applies to the property added last: whether it is written to form files.
    TClassBuilder& Stored(bool (C::*Pred)() const) {
        FLast->Stored = [Pred](const TObject* O) { return (static_cast<const C*>(O)->*Pred)(); };
        return *this;
    }
    TClassBuilder& NotStored() {
        FLast->Stored = [](const TObject*) { return false; };
        return *this;
    }
    // A published field holding a component reference.
    template <class T> TClassBuilder& Field(const Char* Name, T* C::*Member) {
        FM.AddField({Name, &T::StaticClass,
                     [Member](TObject* O) -> void* { return &(static_cast<C*>(O)->*Member); }});
        return *this;
    }
    // A published method, callable as an event handler.
    template <auto M> TClassBuilder& Method(const Char* Name) {
        using Thunk = TMethodThunk<M>;
        FM.AddMethod(
            {Name, reinterpret_cast<TCodePtr>(&Thunk::Call), &typeid(typename Thunk::TCode)});
        return *this;
    }

private:
    TClassBuilder& Add(TPropInfo P) {
        FLast = &FM.AddProperty(std::move(P));
        return *this;
    }
    TMetaClass& FM;
    TPropInfo* FLast = nullptr;
};

// The virtual constructor of a component class. AfterConstruction runs once the
// object is complete (a form reads its form file there); if it fails, the object goes.
template <class C> TComponent* CreateComponent(TComponent* AOwner) {
    C* Instance = new C(AOwner);
    try {
        Instance->AfterConstruction();
    } catch (...) {
        delete Instance;
        throw;
    }
    return Instance;
}
