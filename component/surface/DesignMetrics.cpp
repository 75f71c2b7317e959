// The four values the component keeps in the form file: the form's client size
// and the screen's pixels per inch at the moment the form is written.
#include "component/Scalvane.h"
#include "vcl/classes/TReader.h"
#include "vcl/classes/TWriter.h"
#include "vcl/controls/TControl.h"

namespace {
int ScreenCaps(int Index) {
    HDC DC = GetDC(nullptr);
    int Value = GetDeviceCaps(DC, Index);
    ReleaseDC(nullptr, DC);
    return Value;
}
} // namespace

void TScalvane::DefineProperties(TFiler& Filer) {
    TComponent::DefineProperties(Filer);
    // Always written, whatever an ancestor holds: they describe the form as saved.
    Filer.DefineProperty(
        _D("DesignFrmW"), [this](TReader& R) { ReadDesignFrmW(R); },
        [this](TWriter& W) { WriteDesignFrmW(W); }, true);
    Filer.DefineProperty(
        _D("DesignFrmH"), [this](TReader& R) { ReadDesignFrmH(R); },
        [this](TWriter& W) { WriteDesignFrmH(W); }, true);
    Filer.DefineProperty(
        _D("DesignDpiW"), [this](TReader& R) { ReadDesignDpiW(R); },
        [this](TWriter& W) { WriteDesignDpiW(W); }, true);
    Filer.DefineProperty(
        _D("DesignDpiH"), [this](TReader& R) { ReadDesignDpiH(R); },
        [this](TWriter& W) { WriteDesignDpiH(W); }, true);
}

void TScalvane::ReadDesignFrmW(TReader& Reader) {
    FDesignFrmW = static_cast<int32_t>(Reader.ReadInteger());
}
void TScalvane::ReadDesignFrmH(TReader& Reader) {
    FDesignFrmH = static_cast<int32_t>(Reader.ReadInteger());
}
void TScalvane::ReadDesignDpiW(TReader& Reader) {
    FDesignDpiW = static_cast<int32_t>(Reader.ReadInteger());
}
void TScalvane::ReadDesignDpiH(TReader& Reader) {
    FDesignDpiH = static_cast<int32_t>(Reader.ReadInteger());
}

// An owner that is not a control has no client size: 0 is written then.
void TScalvane::WriteDesignFrmW(TWriter& Writer) {
    auto* C = DynamicCast<TControl>(Owner());
    Writer.WriteInteger(C ? C->ClientWidth() : 0);
}

void TScalvane::WriteDesignFrmH(TWriter& Writer) {
    auto* C = DynamicCast<TControl>(Owner());
    Writer.WriteInteger(C ? C->ClientHeight() : 0);
}

void TScalvane::WriteDesignDpiW(TWriter& Writer) {
    Writer.WriteInteger(ScreenCaps(LOGPIXELSX));
}
void TScalvane::WriteDesignDpiH(TWriter& Writer) {
    Writer.WriteInteger(ScreenCaps(LOGPIXELSY));
}
