/*
 * Publishes the list's simple properties through its class table and its images as a binary
 * property named Bitmap. The image data is not parsed here, so Width and Height are not checked
 * against it.
 */
#include "vcl/imglist/TImageList.h"

#include "vcl/classes/TClassBuilder.h"
#include "vcl/classes/TFiler.h"

#include <algorithm>

TMetaClass& TImageList::StaticClass() {
    static TMetaClass M(_D("TImageList"), &TComponent::StaticClass(), &CreateComponent<TImageList>);
    static const bool Filled =
        (TClassBuilder<TImageList>(M)
             .Ord(_D("BkColor"), TypeInfoTColor, &TImageList::BkColor, &TImageList::SetBkColor,
                  clNone)
             .Int(_D("Height"), &TImageList::Height, &TImageList::SetHeight, 16)
             .Bool(_D("Masked"), &TImageList::Masked, &TImageList::SetMasked, true)
             .Int(_D("Width"), &TImageList::Width, &TImageList::SetWidth, 16),
         true);
    (void)Filled;
    return M;
}

TImageList::TImageList(TComponent* AOwner) : TComponent(AOwner) {}

// Images are at least a pixel in each direction.
void TImageList::SetHeight(int Value) {
    FHeight = std::max(Value, 1);
}

void TImageList::SetWidth(int Value) {
    FWidth = std::max(Value, 1);
}

void TImageList::DefineProperties(TFiler& Filer) {
    TComponent::DefineProperties(Filer);
    const auto* Theirs = DynamicCast<TImageList>(Filer.Ancestor());
    // The last argument is true only for data that is not empty and differs from the ancestor's.
    // With no image list as ancestor, Theirs is null and being non-empty is enough.
    Filer.DefineBinaryProperty(
        _D("Bitmap"), [this](const std::string& Data) { FBitmap = Data; },
        [this] { return FBitmap; }, !FBitmap.empty() && !(Theirs && Theirs->FBitmap == FBitmap));
}
