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

struct TComponent::TOwnedIndex {
    // The owned components by their names in capitals, each with the first of that
    // name in the owned order and how many bear it.
    struct TNamed {
        TComponent* First = nullptr;
        int Count = 0;
    };
    std::unordered_map<String, TNamed> Names;
};

struct TComponent::TFreeLinks {
    std::vector<TComponent*> Items;
    std::unordered_map<TComponent*, size_t> At;
};

TComponent::TComponent(TComponent* AOwner) {
    if (AOwner) AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
    Destroying();
    RemoveFreeNotifications();
    DestroyComponents();
    if (FOwner) FOwner->RemoveComponent(this);
}

void TComponent::Destroying() {
    if (FComponentState.Contains(csDestroying)) return;
    FComponentState << csDestroying;
    // What is left of the owned is looked for one by one; the index goes at once.
    if (FOwned) FOwned->Names.clear();
    for (TComponent* C : FComponents)
        if (C) C->Destroying();
}

void TComponent::DestroyComponents() {
    // Last first, as the host frees them; each leaves the list at once and unannounced,
    // so that freeing N components costs N steps.
    while (!FComponents.empty()) {
        TComponent* C = FComponents.back();
        FComponents.pop_back();
        if (!C) {
            --FHoles;
            continue;
        }
        C->SetReference(false);
        UnindexName(C);
        C->FOwner = nullptr;
        delete C;
    }
}

void TComponent::Compact() const {
    if (FHoles == 0) return;
    std::erase(FComponents, nullptr);
    FHoles = 0;
    for (size_t I = 0; I < FComponents.size(); ++I)
        FComponents[I]->FOwnerSlot = I;
}

TComponent* TComponent::ComponentAfterHoles(int Index) const {
    if (Index < 0 || Index >= ComponentCount())
        throw EListError(Format(_D("List index out of bounds (%d)"), {Index}));
    Compact();
    return FComponents[static_cast<size_t>(Index)];
}

int TComponent::ComponentIndex() const {
    if (!FOwner) return -1;
    FOwner->Compact();
    return static_cast<int>(FOwnerSlot);
}

TComponent::TOwnedIndex& TComponent::Owned() {
    if (!FOwned) FOwned = std::make_unique<TOwnedIndex>();
    return *FOwned;
}

TComponent* TComponent::FindComponent(const String& AName) const {
    if (AName.empty()) return nullptr;
    if (FComponentState.Contains(csDestroying)) {
        for (TComponent* C : FComponents)
            if (C && SameText(C->FName, AName)) return C;
        return nullptr;
    }
    if (!FOwned) return nullptr;
    auto It = FOwned->Names.find(AnsiUpperCase(AName));
    return It == FOwned->Names.end() ? nullptr : It->second.First;
}

void TComponent::IndexName(TComponent* AComponent) {
    if (AComponent->FName.empty() || FComponentState.Contains(csDestroying)) return;
    TOwnedIndex::TNamed& N = Owned().Names[AnsiUpperCase(AComponent->FName)];
    if (N.Count++ == 0) {
        N.First = AComponent;
        return;
    }
    // Owners do not check the names of components inserted into them, so a name can
    // be borne twice; the first in the owned order is the one found.
    Compact();
    for (TComponent* C : FComponents) {
        if (C == N.First) return;
        if (C == AComponent) {
            N.First = AComponent;
            return;
        }
    }
}

void TComponent::UnindexName(TComponent* AComponent) {
    if (AComponent->FName.empty() || !FOwned || FComponentState.Contains(csDestroying)) return;
    const String Key = AnsiUpperCase(AComponent->FName);
    auto It = FOwned->Names.find(Key);
    if (It == FOwned->Names.end()) return;
    if (--It->second.Count == 0) {
        FOwned->Names.erase(It);
        return;
    }
    if (It->second.First != AComponent) return;
    for (TComponent* C : FComponents)
        if (C && C != AComponent && AnsiUpperCase(C->FName) == Key) {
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
        if (C) C->SetDesigning(Value);
}

void TComponent::SetDesignPosition(int ALeft, int ATop) {
    FDesignLeft = ALeft;
    FDesignTop = ATop;
}

void TComponent::InsertComponent(TComponent* AComponent) {
    if (AComponent->FOwner) AComponent->FOwner->RemoveComponent(AComponent);
    ValidateRename(AComponent, String(), AComponent->FName);
    Compact();
    AComponent->FOwnerSlot = FComponents.size();
    FComponents.push_back(AComponent);
    AComponent->FOwner = this;
    IndexName(AComponent);
    // A component dropped on a form in the designer is in design mode too.
    if (FComponentState.Contains(csDesigning)) AComponent->SetDesigning(true);
    AComponent->SetReference(true);
    Notification(AComponent, opInsert);
}

void TComponent::RemoveComponent(TComponent* AComponent) {
    if (AComponent->FOwner != this) return;
    const bool Going = FComponentState.Contains(csDestroying);
    // Everything an owner being destroyed holds goes with it: no one is told.
    if (!Going) Notification(AComponent, opRemove);
    // A component told may have taken it elsewhere already.
    if (AComponent->FOwner != this) return;
    AComponent->SetReference(false);
    UnindexName(AComponent);
    const size_t Slot = AComponent->FOwnerSlot;
    if (Going) {
        FComponents[Slot] = nullptr;
        ++FHoles;
    } else {
        Compact();
        const size_t At = AComponent->FOwnerSlot;
        FComponents.erase(FComponents.begin() + static_cast<std::ptrdiff_t>(At));
        for (size_t I = At; I < FComponents.size(); ++I)
            FComponents[I]->FOwnerSlot = I;
    }
    AComponent->FOwner = nullptr;
}

void TComponent::Link(TComponent* AComponent) {
    if (!FFreeLinks) FFreeLinks = std::make_unique<TFreeLinks>();
    if (!FFreeLinks->At.try_emplace(AComponent, FFreeLinks->Items.size()).second) return;
    FFreeLinks->Items.push_back(AComponent);
}

void TComponent::Unlink(TComponent* AComponent) {
    if (!FFreeLinks) return;
    auto It = FFreeLinks->At.find(AComponent);
    if (It == FFreeLinks->At.end()) return;
    // The last takes the place of the one that leaves.
    const size_t At = It->second;
    FFreeLinks->At.erase(It);
    TComponent* Last = FFreeLinks->Items.back();
    FFreeLinks->Items.pop_back();
    if (Last != AComponent) {
        FFreeLinks->Items[At] = Last;
        FFreeLinks->At[Last] = At;
    }
}

void TComponent::FreeNotification(TComponent* AComponent) {
    if (!AComponent || AComponent == this) return;
    if (FOwner && AComponent->FOwner == FOwner) return;
    Link(AComponent);
    AComponent->Link(this);
}

void TComponent::RemoveFreeNotification(TComponent* AComponent) {
    if (!AComponent) return;
    Unlink(AComponent);
    AComponent->Unlink(this);
}

void TComponent::RemoveFreeNotifications() {
    // Each link is let go before the other side is told, so a Notification that does
    // not pass on to its inherited one still ends the round.
    while (FFreeLinks && !FFreeLinks->Items.empty()) {
        TComponent* C = FFreeLinks->Items.back();
        RemoveFreeNotification(C);
        C->Notification(this, opRemove);
    }
}

void TComponent::Loaded() {
    FComponentState >> csLoading;
}

void TComponent::Notification(TComponent* AComponent, TOperation Operation) {
    if (Operation == opRemove) RemoveFreeNotification(AComponent);
    if (Operation == opInsert && FComponentState.Contains(csReading)) return;
    // Last first; a component told may free others, so the place is kept in range.
    size_t I = FComponents.size();
    while (I > 0) {
        --I;
        if (TComponent* C = FComponents[I]) C->Notification(AComponent, Operation);
        if (I > FComponents.size()) I = FComponents.size();
    }
}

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
