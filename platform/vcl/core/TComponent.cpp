/*
 * Keeps the ownership tree: an owner lists its components, deletes them with itself and tells the
 * others when one comes or goes. A component with a name is also mirrored into the owner's field
 * of that name, if its class has one. Naming, inserting and removing therefore have to keep the
 * list, the owner pointer and that field in step, and the order of their steps matters.
 */
#include "vcl/core/TComponent.h"

#include "rtl/Exception.h"
#include "rtl/SysUtils.h"
#include "vcl/core/TClassBuilder.h"
#include "vcl/core/TStoredValues.h"
#include "vcl/stream/TReader.h"
#include "vcl/stream/TWriter.h"

#include <algorithm>

// The function-local statics build the class entry on the first call, after the parent's entry,
// and fill in its properties once. The comma expression ending in true only serves to run the
// builder as an initializer.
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

// Insertion happens before any derived constructor has run and while the name is still empty, so
// no owner field is set yet; SetName does that later.
TComponent::TComponent(TComponent* AOwner) {
    if (AOwner) AOwner->InsertComponent(this);
}

// Owned components go first, while this one is still in its owner's list. The derived parts are
// already destroyed when the owner sends opRemove, so receivers may compare the pointer but not
// use it as its former class.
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

// Searches direct components only, ignoring case. An empty name finds nothing, although unnamed
// components may be in the list.
TComponent* TComponent::FindComponent(const String& AName) const {
    if (AName.empty()) return nullptr;
    for (TComponent* C : FComponents)
        if (SameText(C->FName, AName)) return C;
    return nullptr;
}

// Letters are ASCII only: Edit1 and _x pass, 1Edit and the empty string fail.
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
    // All checks come before the first change, so a refused name leaves the old name and field
    // intact.
    if (FOwner) FOwner->ValidateRename(this, FName, NewName);
    // The field is looked up by FName, so it must be cleared under the old name before the new one
    // is set.
    SetReference(false);
    FName = NewName;
    SetReference(true);
}

void TComponent::ValidateRename(TComponent* AComponent, const String& CurName,
                                const String& NewName) {
    // A change of case alone, such as Button1 to button1, skips the search, which would find the
    // component itself.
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
    // Clearing empties the field only if it holds this component, so another one's pointer
    // survives.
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
    // Leaving the former owner first keeps a component in one list at a time; inserting it again
    // under the same owner moves it to the end.
    if (AComponent->FOwner) AComponent->FOwner->RemoveComponent(AComponent);
    ValidateRename(AComponent, String(), AComponent->FName);
    FComponents.push_back(AComponent);
    AComponent->FOwner = this;
    // A component dropped on a form in the designer is in design mode too.
    if (FComponentState.Contains(csDesigning)) AComponent->SetDesigning(true);
    AComponent->SetReference(true);
    for (TComponent* C : FComponents)
        if (C != AComponent) C->Notification(AComponent, opInsert);
    Notification(AComponent, opInsert);
}

// Detaches without deleting; a component not in the list is ignored and nobody is notified.
void TComponent::RemoveComponent(TComponent* AComponent) {
    auto It = std::find(FComponents.begin(), FComponents.end(), AComponent);
    if (It == FComponents.end()) return;
    // Needs FOwner to find the field, so it must run before the owner is cleared.
    AComponent->SetReference(false);
    FComponents.erase(It);
    AComponent->FOwner = nullptr;
    // Notification must not change this list, which would invalidate the loop's iterators.
    for (TComponent* C : FComponents)
        C->Notification(AComponent, opRemove);
    Notification(AComponent, opRemove);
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
