/*
 * Makes classes and instances for names found in a form file, and records where placeholders
 * belong in it. Forms and frames get a new class at each call, whereas a placeholder class is kept
 * in FPlaceholders and shared by later instances of the same name and kind. Attach is a separate
 * step that takes a finished instance and its parent.
 */
#include "vcl/forms/TRuntimeClasses.h"

#include "rtl/ResourceTable.h"
#include "vcl/actnlist/TActionList.h"
#include "vcl/classes/TPlaceholderComponent.h"
#include "vcl/controls/TPlaceholderControl.h"
#include "vcl/controls/TPlaceholderWinControl.h"
#include "vcl/forms/TRuntimeForm.h"
#include "vcl/forms/TRuntimeFrame.h"
#include "vcl/menus/TMenu.h"

namespace {
// Classes made at run time have no form resources of their own.
const TResourceTable NoResources;

// C must be the class of the instances made from this metaclass, because the field getters cast to
// it unchecked.
template <class C>
std::shared_ptr<TMetaClass> WithFields(const String& ClassName, TMetaClass& Parent,
                                       const std::vector<String>& FieldNames) {
    auto M = std::make_shared<TMetaClass>(ClassName, &Parent, nullptr, &NoResources);
    for (size_t I = 0; I < FieldNames.size(); ++I)
        M->AddField({FieldNames[I], &TComponent::StaticClass,
                     [I](TObject* O) -> void* { return static_cast<C*>(O)->FieldSlot(I); }});
    return M;
}
} // namespace

TComponent* TRuntimeClasses::CreateForm(const String& ClassName,
                                        const std::vector<String>& FieldNames) {
    return new TRuntimeForm(
        nullptr, WithFields<TRuntimeForm>(ClassName, TRuntimeForm::StaticClass(), FieldNames));
}

TComponent* TRuntimeClasses::CreateFrame(TComponent* AOwner, const String& ClassName,
                                         const std::vector<String>& FieldNames) {
    return new TRuntimeFrame(
        AOwner, WithFields<TRuntimeFrame>(ClassName, TRuntimeFrame::StaticClass(), FieldNames));
}

TComponent* TRuntimeClasses::CreatePlaceholder(TComponent* AOwner, const String& ClassName,
                                               TPlaceholderKind Kind) {
    std::shared_ptr<TMetaClass> Class = PlaceholderClass(ClassName, Kind);
    switch (Kind) {
    case TPlaceholderKind::pkComponent:
        return new TPlaceholderComponent(AOwner, Class);
    case TPlaceholderKind::pkControl:
        return new TPlaceholderControl(AOwner, Class);
    case TPlaceholderKind::pkWinControl:
        return new TPlaceholderWinControl(AOwner, Class);
    }
    return nullptr;
}

std::shared_ptr<TMetaClass> TRuntimeClasses::PlaceholderClass(const String& ClassName,
                                                              TPlaceholderKind Kind) {
    // A reference into the map: a new key starts with an empty pointer, which the assignment below
    // fills in place.
    std::shared_ptr<TMetaClass>& Known = FPlaceholders[{ClassName, Kind}];
    if (Known) return Known;
    TMetaClass& Parent =
        Kind == TPlaceholderKind::pkComponent ? TPlaceholderComponent::StaticClass()
        : Kind == TPlaceholderKind::pkControl ? TPlaceholderControl::StaticClass()
                                              : TPlaceholderWinControl::StaticClass();
    Known = std::make_shared<TMetaClass>(ClassName, &Parent, nullptr, &NoResources);
    return Known;
}

// Records Instance under AParent for writing when the ordinary parent link does not already say
// so.
void TRuntimeClasses::Attach(TComponent* Instance, TComponent* AParent) {
    auto* PC = DynamicCast<TPlaceholderComponent>(AParent);
    auto* PW = DynamicCast<TPlaceholderWinControl>(AParent);
    if (!PC && !PW) {
        // Read inside an action list or a menu, it is written there again.
        auto* NonVisual = DynamicCast<TPlaceholderComponent>(Instance);
        if (NonVisual && AParent &&
            (AParent->Is<TActionList>() || AParent->Is<TMenu>() || AParent->Is<TMenuItem>()))
            NonVisual->SetFileParent(AParent);
        return;
    }
    auto* Ctl = DynamicCast<TControl>(Instance);
    // A control already parented here needs no second record, which would list it twice.
    if (Ctl && static_cast<TComponent*>(Ctl->Parent()) == AParent) return;
    // A placeholder component gets both links: its file parent here, and an entry in that parent's
    // child list below.
    if (auto* NonVisual = DynamicCast<TPlaceholderComponent>(Instance))
        NonVisual->SetFileParent(AParent);
    else if (!Ctl && (!Instance->HasParent() || Instance->GetParentComponent() == AParent))
        return; // a known non-visual component without a parent is written with its owner's
    // One that wants a parent this one cannot be (an action in a placeholder's action
    // manager) is written inside it, where the file had it.
    PC ? PC->AddFileChild(Instance) : PW->AddFileChild(Instance);
}

// A new placeholder kind needs a test here as well as its cases in CreatePlaceholder and
// PlaceholderClass.
bool TRuntimeClasses::IsPlaceholder(const TComponent* Instance) const {
    return Instance->Is<TPlaceholderComponent>() || Instance->Is<TPlaceholderControl>() ||
           Instance->Is<TPlaceholderWinControl>();
}
