#include "vcl/forms/TRuntimeClasses.h"

#include "rtl/ResourceTable.h"
#include "vcl/classes/TPlaceholderComponent.h"
#include "vcl/controls/TPlaceholderControl.h"
#include "vcl/controls/TPlaceholderWinControl.h"
#include "vcl/forms/TRuntimeForm.h"
#include "vcl/forms/TRuntimeFrame.h"

namespace {
// Classes made at run time have no form resources of their own.
const TResourceTable NoResources;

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

std::shared_ptr<TMetaClass> TRuntimeClasses::FormClass(const String& ClassName,
                                                       const std::vector<String>& FieldNames) {
    return WithFields<TRuntimeForm>(ClassName, TRuntimeForm::StaticClass(), FieldNames);
}

std::shared_ptr<TMetaClass> TRuntimeClasses::FrameClass(const String& ClassName,
                                                        const std::vector<String>& FieldNames) {
    return WithFields<TRuntimeFrame>(ClassName, TRuntimeFrame::StaticClass(), FieldNames);
}

std::shared_ptr<TMetaClass> TRuntimeClasses::PlaceholderClass(const String& ClassName,
                                                              TPlaceholderKind Kind) {
    std::shared_ptr<TMetaClass>& Known = FPlaceholders[{ClassName, Kind}];
    if (Known) return Known;
    TMetaClass& Parent =
        Kind == TPlaceholderKind::pkComponent ? TPlaceholderComponent::StaticClass()
        : Kind == TPlaceholderKind::pkControl ? TPlaceholderControl::StaticClass()
                                              : TPlaceholderWinControl::StaticClass();
    Known = std::make_shared<TMetaClass>(ClassName, &Parent, nullptr, &NoResources);
    return Known;
}
