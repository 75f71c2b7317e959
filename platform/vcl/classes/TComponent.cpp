#include "vcl/classes/TComponent.h"

#include "rtl/Exception.h"
#include "rtl/SysUtils.h"
#include "vcl/classes/TClassBuilder.h"
#include "vcl/classes/TReader.h"
#include "vcl/classes/TStoredValues.h"
#include "vcl/classes/TWriter.h"

#include <algorithm>
#include <unordered_map>

TMetaClass& TComponent::StaticClass() {
    static TMetaClass M(_D("TComponent"), &TPersistent::StaticClass(),
                        &CreateComponent<TComponent>);
    // The name stands in the entry's header, not among the properties.
    static const bool Filled = (TClassBuilder<TComponent>(M)
                                    .Str(_D("Name"), &TComponent::Name, &TComponent::SetName)
                                    .NotStored()
                                    .Int(_D("Tag"), &TComponent::Tag, &TComponent::SetTag, 0),
                                true);
    (void)Filled;
    return M;
}

TComponent::TComponent(TComponent* AOwner) {
    if (AOwner) AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
    FComponentState << csDestroying;
    DestroyComponents();
    if (FOwner) FOwner->RemoveComponent(this);
}

void TComponent::DestroyComponents() {
    // Last first, as the host frees them; each leaves the list as it goes.
    while (!FComponents.empty())
        delete FComponents.back();
}

TComponent* TComponent::Components(int Index) const {
    if (Index < 0 || Index >= ComponentCount())
        throw EListError(Format(_D("List index out of bounds (%d)"), {Index}));
    return FComponents[Index];
}

int TComponent::ComponentIndex() const {
    if (!FOwner) return -1;
    auto& L = FOwner->FComponents;
    return static_cast<int>(std::find(L.begin(), L.end(), this) - L.begin());
}

struct TComponent::TOwnedIndex {
    // The owned components by their names in capitals, each with the first of that
    // name in the owned order and how many bear it.
    struct TNamed {
        TComponent* First = nullptr;
        int Count = 0;
    };
    std::unordered_map<String, TNamed> Names;
    // The owned components that asked to be notified, in the order they asked.
    std::vector<TComponent*> Listeners;
    unsigned ListenerEdits = 0; // tells a notification round that the list changed
};

TComponent::TOwnedIndex& TComponent::Owned() {
    if (!FOwned) FOwned = std::make_unique<TOwnedIndex>();
    return *FOwned;
}

TComponent* TComponent::FindComponent(const String& AName) const {
    if (AName.empty() || !FOwned) return nullptr;
    auto It = FOwned->Names.find(AnsiUpperCase(AName));
    return It == FOwned->Names.end() ? nullptr : It->second.First;
}

void TComponent::IndexName(TComponent* AComponent) {
    if (AComponent->FName.empty()) return;
    TOwnedIndex::TNamed& N = Owned().Names[AnsiUpperCase(AComponent->FName)];
    if (N.Count++ == 0) {
        N.First = AComponent;
        return;
    }
    // Owners do not check the names of components inserted into them, so a name can
    // be borne twice; the first in the owned order is the one found.
    for (TComponent* C : FComponents) {
        if (C == N.First) return;
        if (C == AComponent) {
            N.First = AComponent;
            return;
        }
    }
}

void TComponent::UnindexName(TComponent* AComponent) {
    if (AComponent->FName.empty() || !FOwned) return;
    const String Key = AnsiUpperCase(AComponent->FName);
    auto It = FOwned->Names.find(Key);
    if (It == FOwned->Names.end()) return;
    if (--It->second.Count == 0) {
        FOwned->Names.erase(It);
        return;
    }
    if (It->second.First != AComponent) return;
    for (TComponent* C : FComponents)
        if (C != AComponent && AnsiUpperCase(C->FName) == Key) {
            It->second.First = C;
            return;
        }
}

bool IsValidIdent(const String& Ident) {
    auto Alpha = [](Char C) {
        return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || C == '_';
    };
    if (Ident.empty() || !Alpha(Ident[0])) return false;
    return std::all_of(Ident.begin() + 1, Ident.end(),
                       [&](Char C) { return Alpha(C) || (C >= '0' && C <= '9'); });
}

void TComponent::SetName(const String& NewName) {
    if (FName == NewName) return;
    if (!NewName.empty() && !IsValidIdent(NewName))
        throw EComponentError(_D("'") + NewName + _D("' is not a valid component name"));
    if (FOwner) FOwner->ValidateRename(this, FName, NewName);
    SetReference(false);
    if (FOwner) FOwner->UnindexName(this);
    FName = NewName;
    if (FOwner) FOwner->IndexName(this);
    SetReference(true);
}

void TComponent::ValidateRename(TComponent* AComponent, const String& CurName,
                                const String& NewName) {
    if (AComponent && !SameText(CurName, NewName) && AComponent->FOwner == this &&
        FindComponent(NewName))
        throw EComponentError(_D("A component named ") + NewName + _D(" already exists"));
}

void TComponent::SetReference(bool Enable) {
    if (!FOwner || FName.empty()) return;
    const TFieldInfo* F = FOwner->ClassType().FindField(FName);
    if (!F) return;
    // Only a field of a class this component belongs to may hold it.
    if (Enable && !InheritsFrom(F->ClassType())) return;
    auto** Slot = static_cast<TComponent**>(F->Address(FOwner));
    if (Enable)
        *Slot = this;
    else if (*Slot == this)
        *Slot = nullptr;
}

TStoredValues& TComponent::EnsureStoredValues() {
    if (!FStoredValues) FStoredValues = std::make_unique<TStoredValues>();
    return *FStoredValues;
}

void TComponent::SetDesigning(bool Value) {
    Value ? (void)(FComponentState << csDesigning) : (void)(FComponentState >> csDesigning);
    for (TComponent* C : FComponents)
        C->SetDesigning(Value);
}

void TComponent::SetDesignPosition(int ALeft, int ATop) {
    FDesignLeft = ALeft;
    FDesignTop = ATop;
}

void TComponent::InsertComponent(TComponent* AComponent) {
    if (AComponent->FOwner) AComponent->FOwner->RemoveComponent(AComponent);
    ValidateRename(AComponent, String(), AComponent->FName);
    FComponents.push_back(AComponent);
    AComponent->FOwner = this;
    IndexName(AComponent);
    if (AComponent->FOwnerNotifies) {
        Owned().Listeners.push_back(AComponent);
        ++Owned().ListenerEdits;
    }
    // A component dropped on a form in the designer is in design mode too.
    if (FComponentState.Contains(csDesigning)) AComponent->SetDesigning(true);
    AComponent->SetReference(true);
    NotifyOwned(AComponent, opInsert);
    Notification(AComponent, opInsert);
}

void TComponent::RemoveComponent(TComponent* AComponent) {
    // Searched from the end: components mostly go last first, as DestroyComponents frees them.
    auto It = std::find(FComponents.rbegin(), FComponents.rend(), AComponent);
    if (It == FComponents.rend()) return;
    AComponent->SetReference(false);
    FComponents.erase(std::next(It).base());
    UnindexName(AComponent);
    if (AComponent->FOwnerNotifies) {
        std::erase(Owned().Listeners, AComponent);
        ++Owned().ListenerEdits;
    }
    AComponent->FOwner = nullptr;
    NotifyOwned(AComponent, opRemove);
    Notification(AComponent, opRemove);
}

void TComponent::NotifyOwned(TComponent* AComponent, TOperation Operation) {
    if (!FOwned || FOwned->Listeners.empty()) return;
    const std::vector<TComponent*>& Now = FOwned->Listeners;
    // A copy: a component told may let go of its interest, or of itself, and one that
    // has left the list by then is not told.
    const std::vector<TComponent*> Listeners = Now;
    const unsigned Edits = FOwned->ListenerEdits;
    for (TComponent* C : Listeners)
        if (C != AComponent &&
            (Edits == FOwned->ListenerEdits || std::find(Now.begin(), Now.end(), C) != Now.end()))
            C->Notification(AComponent, Operation);
}

void TComponent::SetOwnerNotifies(bool Value) {
    if (FOwnerNotifies == Value) return;
    FOwnerNotifies = Value;
    if (!FOwner) return;
    if (Value)
        FOwner->Owned().Listeners.push_back(this);
    else
        std::erase(FOwner->Owned().Listeners, this);
    ++FOwner->Owned().ListenerEdits;
}

void TComponent::Loaded() {
    FComponentState >> csLoading;
}

void TComponent::Notification(TComponent*, TOperation) {}

void TComponent::GetChildren(const std::function<void(TComponent*)>&, TComponent*) {}

void TComponent::DefineProperties(TFiler& Filer) {
    // The designer's position of a non-visual component, kept in form files as Left and
    // Top; each is left out while it is 0.
    Filer.DefineProperty(
        _D("Left"), [this](TReader& R) { FDesignLeft = static_cast<int>(R.ReadInteger()); },
        [this](TWriter& W) { W.WriteInteger(FDesignLeft); }, FDesignLeft != 0);
    Filer.DefineProperty(
        _D("Top"), [this](TReader& R) { FDesignTop = static_cast<int>(R.ReadInteger()); },
        [this](TWriter& W) { W.WriteInteger(FDesignTop); }, FDesignTop != 0);
}
