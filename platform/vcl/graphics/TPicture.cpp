#include "vcl/graphics/TPicture.h"

#include "rtl/SysUtils.h"
#include "vcl/classes/TFiler.h"

TMetaClass& TPicture::StaticClass() {
    static TMetaClass M(_D("TPicture"), &TPersistent::StaticClass(), nullptr);
    return M;
}

TPicture::TPicture() = default;
TPicture::~TPicture() = default;

TBitmap* TPicture::Bitmap() {
    if (!FGraphic) SetGraphic(std::make_unique<TBitmap>());
    return FGraphic.get();
}

void TPicture::SetGraphic(std::unique_ptr<TBitmap> Value) {
    FGraphic = std::move(Value);
    if (FGraphic) FGraphic->SetOnChange([this] { Changed(); });
    Changed();
}

void TPicture::Changed() {
    if (FOnChange) FOnChange();
}

void TPicture::Assign(const TPersistent* Source) {
    const TBitmap* From = nullptr;
    if (const TPicture* P = DynamicCast<TPicture>(Source))
        From = P->Graphic();
    else if (const TBitmap* B = DynamicCast<TBitmap>(Source))
        From = B;
    else if (Source)
        return TPersistent::Assign(Source);
    if (From == FGraphic.get() && From) return;
    std::unique_ptr<TBitmap> Copy;
    if (From) {
        Copy = std::make_unique<TBitmap>();
        Copy->Assign(From);
    }
    SetGraphic(std::move(Copy));
}

void TPicture::DefineProperties(TFiler& Filer) {
    Filer.DefineBinaryProperty(
        _D("Data"), [this](const std::string& D) { ReadData(D); }, [this] { return WriteData(); },
        FGraphic != nullptr);
}

void TPicture::ReadData(const std::string& Data) {
    // One length byte and the graphic's class name, then the graphic's own data.
    const size_t NameLength = Data.empty() ? 0 : static_cast<uint8_t>(Data[0]);
    if (Data.empty() || Data.size() < 1 + NameLength)
        throw EReadError(_D("Picture data truncated"));
    const String ClassName = UTF8ToString(Data.substr(1, NameLength));
    if (!SameText(ClassName, TBitmap::StaticClass().ClassName()))
        throw EReadError(_D("Unknown picture graphic class '") + ClassName + _D("'"));
    auto Graphic = std::make_unique<TBitmap>();
    Graphic->ReadData(std::string_view(Data).substr(1 + NameLength));
    SetGraphic(std::move(Graphic));
}

std::string TPicture::WriteData() const {
    const std::string Name = StringToUTF8(FGraphic->ClassName());
    return static_cast<char>(Name.size()) + Name + FGraphic->WriteData();
}
