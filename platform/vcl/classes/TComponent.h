// Components: owned by other components, named uniquely among their owner's,
// loaded from form files, and told when loading has finished.
#pragma once

#include "vcl/classes/TPersistent.h"
#include "vcl/classes/TSet.h"

#include <functional>
#include <memory>
#include <vector>

class TStoredValues;

enum TComponentStateItem {
    csLoading,
    csReading,
    csWriting,
    csDestroying,
    csDesigning,
    csInline,
    csAncestor
};
using TComponentState = TSet<TComponentStateItem>;
enum TOperation { opInsert, opRemove };

class TComponent : public TPersistent {
    VCL_DECLARE_CLASS(TComponent, TPersistent)
public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const { return FOwner; }
    int ComponentCount() const { return static_cast<int>(FComponents.size()) - FHoles; }
    TComponent* Components(int Index) const {
        if (FHoles == 0 && static_cast<size_t>(Index) < FComponents.size())
            return FComponents[static_cast<size_t>(Index)];
        return ComponentAfterHoles(Index);
    }
    int ComponentIndex() const;
    // Case-insensitive; the first of that name in the owned order; nullptr when absent.
    TComponent* FindComponent(const String& AName) const;

    const String& Name() const { return FName; }
    // Must be a valid identifier (or empty) and unique among the owner's components,
    // else EComponentError. The owner's published field of that name follows the component.
    virtual void SetName(const String& NewName);
    int64_t Tag() const { return FTag; }
    void SetTag(int64_t Value) { FTag = Value; }

    TComponentState ComponentState() const { return FComponentState; }
    // A component that is a part of its owner (a labeled edit's label): form files
    // hold its values among the owner's, as a property's, never as an entry.
    bool IsSubComponent() const { return FSubComponent; }
    void SetSubComponent(bool Value) { FSubComponent = Value; }
    // Sets or clears csDesigning here and in every owned component.
    void SetDesigning(bool Value);

    // The designer's place of a non-visual component (its icon), stored as Left and Top.
    int DesignLeft() const { return FDesignLeft; }
    int DesignTop() const { return FDesignTop; }
    void SetDesignPosition(int ALeft, int ATop);

    // Frees every owned component, the last first, telling none of the others: they
    // all go.
    void DestroyComponents();
    // Marks this component and all it owns as being destroyed, so that what they free
    // on the way out notifies nothing. Destructors that free controls call it first.
    void Destroying();
    void InsertComponent(TComponent* AComponent);
    void RemoveComponent(TComponent* AComponent);

    // Runs when a component made through its class (CreateComponent) is complete.
    virtual void AfterConstruction() {}
    // Called once every component of a form file has been read.
    virtual void Loaded();
    // Called on the root of a form file once its entry and all it holds are read,
    // before references are resolved and any component's Loaded runs. True when it
    // changed what was read (a form scaled to the screen).
    virtual bool RootReadDone() { return false; }
    void DefineProperties(TFiler& Filer) override;
    // Told of components joining or leaving the owner, so references can be dropped.
    // By default passed on to every owned component (so explicitly freeing one of N
    // components costs N calls), and told of a component this one asked to hear of
    // (FreeNotification). An owner being destroyed tells nothing of what it frees,
    // and one whose form file is being read tells only itself of what joins it.
    virtual void Notification(TComponent* AComponent, TOperation Operation);
    // Asks that AComponent be told (Notification with opRemove) when this component
    // goes. Components of one owner hear of each other through the owner; for the rest
    // the two are linked both ways until one goes or RemoveFreeNotification.
    void FreeNotification(TComponent* AComponent);
    void RemoveFreeNotification(TComponent* AComponent);

    // Streaming: the components written inside this one's entry, and the parent
    // (the control that contains it) of a component that has one.
    virtual void GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root);
    virtual bool HasParent() const { return false; }
    virtual TComponent* GetParentComponent() const { return nullptr; }
    virtual void SetParentComponent(TComponent*) {}
    // The owner into which the children of this component's form-file entry go.
    virtual TComponent* ChildOwner(TComponent* Root) { return Root; }

    // State changes made by the form-file reader.
    void BeginLoading() { FComponentState << csLoading << csReading; }
    void EndReading() { FComponentState >> csReading; }
    void SetInline(bool Value) {
        Value ? (void)(FComponentState << csInline) : (void)(FComponentState >> csInline);
    }
    void SetWriting(bool Value) {
        Value ? (void)(FComponentState << csWriting) : (void)(FComponentState >> csWriting);
    }
    // What its form file held, when a reader that keeps everything read it; nullptr otherwise.
    TStoredValues* StoredValues() const { return FStoredValues.get(); }
    TStoredValues& EnsureStoredValues();
    // Forgets what its form file held, here and in every component it owns: the form
    // an inherited form's file is read over keeps nothing of its ancestor's file.
    void ForgetStoredValues();

protected:
    // Refuses a name that another component of this owner already has.
    virtual void ValidateRename(TComponent* AComponent, const String& CurName,
                                const String& NewName);
    // Keeps the owner's published field named like the component pointing at it.
    void SetReference(bool Enable);
    // Points Field, a reference this component holds, at Value, and asks to be told
    // when Value goes (FreeNotification), whoever owns it.
    template <class T> void ReferTo(T*& Field, T* Value) {
        if (Field == Value) return;
        if (Field) static_cast<TComponent*>(Field)->RemoveFreeNotification(this);
        Field = Value;
        if (Value) static_cast<TComponent*>(Value)->FreeNotification(this);
    }

private:
    // What an owner keeps of its components, made when it gets its first: most
    // components own none.
    struct TOwnedIndex;
    TOwnedIndex& Owned();
    void IndexName(TComponent* AComponent);
    void UnindexName(TComponent* AComponent);
    // The components linked by FreeNotification, each found at once.
    struct TFreeLinks;
    void Link(TComponent* AComponent);
    void Unlink(TComponent* AComponent);
    void RemoveFreeNotifications();
    // Takes the holes that components leaving an owner being destroyed leave.
    void Compact() const;
    TComponent* ComponentAfterHoles(int Index) const;

    TComponent* FOwner = nullptr;
    // Where this component stands in its owner's list.
    mutable size_t FOwnerSlot = 0;
    // An owner being destroyed leaves a hole (nullptr) where a component left, so that
    // components freed in any order each leave at once.
    mutable std::vector<TComponent*> FComponents;
    mutable int FHoles = 0;
    std::unique_ptr<TOwnedIndex> FOwned;
    bool FSubComponent = false;
    std::unique_ptr<TFreeLinks> FFreeLinks;
    String FName;
    int64_t FTag = 0;
    TComponentState FComponentState;
    int FDesignLeft = 0;
    int FDesignTop = 0;
    std::unique_ptr<TStoredValues> FStoredValues;
};

// True when Ident is a valid identifier: a letter or '_', then letters, digits or '_'.
// Letters are those of the world's scripts in the UTF-16 build, as the Unicode hosts
// take them, and ASCII letters only in the 8-bit build, as the 8-bit hosts do.
bool IsValidIdent(const String& Ident);
