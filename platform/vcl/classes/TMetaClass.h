// The class of a class: name, parent, virtual constructor and the published
// properties, fields and methods that make form files and lookups by name work.
#pragma once

#include "rtl/ResourceTable.h"
#include "vcl/typinfo/TypInfo.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

class TObject;
class TComponent;

class TMetaClass {
public:
    using TConstructor = TComponent* (*)(TComponent* AOwner);

    // The default for AResources is evaluated where the class is defined, so each
    // class knows the module whose resources (its form file) it was linked with.
    TMetaClass(String AClassName, TMetaClass* AParent, TConstructor ACreate,
               const TResourceTable* AResources = &TResourceTable::Module());
    ~TMetaClass();
    TMetaClass(const TMetaClass&) = delete;
    TMetaClass& operator=(const TMetaClass&) = delete;

    const String& ClassName() const { return FClassName; }
    TMetaClass* ClassParent() const { return FParent; }
    bool InheritsFrom(const TMetaClass* Other) const;
    // The virtual constructor; nullptr for classes that are not components or are abstract.
    TConstructor Constructor() const { return FCreate; }
    TComponent* Create(TComponent* AOwner) const;
    const TResourceTable& Resources() const { return *FResources; }

    // Published properties, parent's first, each class's in declaration order;
    // merged once and kept until a property is added to any class.
    const std::vector<const TPropInfo*>& Properties() const;
    const TPropInfo* FindProperty(const String& Name) const; // case-insensitive
    // Each found through an index by name, case-insensitively: a class made at run
    // time for a form file has a field for every name in the file.
    const TFieldInfo* FindField(const String& Name) const;
    const TMethodInfo* FindMethod(const String& Name) const;
    // The class of a published field of that class name (case-insensitive), the
    // nearest first; nullptr when none has it.
    TMetaClass* FindFieldClass(const String& ClassName) const;
    const TMethodInfo* FindMethodByCode(TCodePtr Code) const;

    TPropInfo& AddProperty(TPropInfo Prop);
    const std::deque<TFieldInfo>& Fields() const { return FFields; }
    void AddField(TFieldInfo Field);
    void AddMethod(TMethodInfo Method);

private:
    // This class's own entries by name in capitals, the first of each name; made at
    // the first lookup and kept up as entries are added.
    struct TIndex;
    TIndex& Index() const;
    mutable std::unique_ptr<TIndex> FIndex;
    mutable std::vector<const TPropInfo*> FAllProps;
    mutable uint64_t FAllPropsAdded = 0; // properties added anywhere when FAllProps was merged
    String FClassName;
    TMetaClass* FParent;
    TConstructor FCreate;
    const TResourceTable* FResources;
    // Deques keep the entries where they are while a class is being filled.
    std::deque<TPropInfo> FProps;
    std::deque<TFieldInfo> FFields;
    std::deque<TMethodInfo> FMethods;
};

// Declares a class's metaclass accessors; the class's .cpp defines StaticClass().
#define VCL_DECLARE_CLASS(Cls, Base)                                                               \
public:                                                                                            \
    using inherited = Base;                                                                        \
    static TMetaClass& StaticClass();                                                              \
    TMetaClass& ClassType() const override {                                                       \
        return StaticClass();                                                                      \
    }
