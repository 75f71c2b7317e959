// The bitmap reader, as a form file's picture data or a file hands it bytes.
#include "FuzzTarget.h"

#include "rtl/Exception.h"
#include "vcl/graphics/TBitmap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    TBitmap Bitmap;
    try {
        Bitmap.LoadFromBytes(InputBytes(Data, Size));
    } catch (const EInvalidGraphic&) {
        return 0;
    }
    if (Bitmap.Empty()) return 0;
    // What loaded can be read pixel by pixel, and what it writes loads again.
    for (int Y = 0; Y < Bitmap.Height(); ++Y)
        for (int X = 0; X < Bitmap.Width(); ++X)
            (void)Bitmap.PixelRGB(X, Y);
    TBitmap Copy;
    try {
        Copy.LoadFromBytes(Bitmap.SaveToBytes());
    } catch (const EInvalidGraphic& E) {
        FuzzFinding(std::string("a saved bitmap does not load: ") + E.what());
    }
    if (Copy.SaveToBytes() != Bitmap.SaveToBytes()) FuzzFinding("a saved bitmap loads otherwise");
    return 0;
}
