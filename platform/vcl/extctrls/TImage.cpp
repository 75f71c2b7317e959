/*
 * Registers an image control's properties with the class system and ties the control's size to its
 * picture. The picture's change handler and SetAutoSize both end in PictureChanged, the one place
 * where the picture's size becomes the control's.
 */
#include "vcl/extctrls/TImage.h"

#include "vcl/classes/TClassBuilder.h"

TMetaClass& TImage::StaticClass() {
    static TMetaClass M(_D("TImage"), &TGraphicControl::StaticClass(), &CreateComponent<TImage>);
    // Runs once, on the first call and after M exists: the comma expression is there to fill M
    // while a static is initialised.
    static const bool Filled =
        (TClassBuilder<TImage>(M)
             .Ord(_D("Align"), TypeInfoTAlign, &TImage::Align, &TImage::SetAlign, alNone)
             .Ord(_D("Anchors"), TypeInfoTAnchors, &TImage::Anchors, &TImage::SetAnchors)
             .Stored(&TImage::IsAnchorsStored)
             .Bool(_D("AutoSize"), &TImage::AutoSize, &TImage::SetAutoSize, false)
             .Bool(_D("Center"), &TImage::Center, &TImage::SetCenter, false)
             .Obj<TSizeConstraints>(_D("Constraints"), &TImage::Constraints,
                                    &TImage::SetConstraints)
             .Bool(_D("Enabled"), &TImage::Enabled, &TImage::SetEnabled, true)
             .Obj<TPicture>(_D("Picture"), &TImage::Picture, &TImage::SetPicture)
             .Bool(_D("Proportional"), &TImage::Proportional, &TImage::SetProportional, false)
             .Bool(_D("Stretch"), &TImage::Stretch, &TImage::SetStretch, false)
             .Bool(_D("Transparent"), &TImage::Transparent, &TImage::SetTransparent, false)
             .Bool(_D("Visible"), &TImage::Visible, &TImage::SetVisible, true)
             .Event(_D("OnClick"), TypeInfoTNotifyEvent(), &TImage::FOnClick),
         true);
    (void)Filled;
    return M;
}

// An image has no text, so a new one does not take its name as a caption.
TImage::TImage(TComponent* AOwner)
    : TGraphicControl(AOwner), FPicture(std::make_unique<TPicture>()) {
    FControlStyle >> csSetCaption;
    SetBounds(0, 0, 105, 105);
    FPicture->SetOnChange([this] { PictureChanged(); });
}

void TImage::SetAutoSize(bool Value) {
    FAutoSize = Value;
    PictureChanged();
}

void TImage::PictureChanged() {
    // A picture with no width or height leaves the bounds alone, so a new image stays 105 by 105;
    // a 32 by 16 picture makes it 32 by 16 at the same Left and Top.
    if (FAutoSize && FPicture->Width() > 0 && FPicture->Height() > 0)
        SetBounds(Left(), Top(), FPicture->Width(), FPicture->Height());
}
