// A form file's pictures besides the bitmap (icons, PNG, JPEG and GIF images,
// metafiles), read by an image as a form file hands them over and decoded as the
// painter decodes them: whatever the bytes, the picture decodes into a sound surface
// of a size it may have (a metafile's the picture's own), or into none.
// The first byte chooses the graphic's class.
#include "FuzzTarget.h"

#include "display/MetafileSurface.h"
#include "display/PictureSurface.h"
#include "rtl/Exception.h"
#include "vcl/classes/ReadComponentRes.h"
#include "vcl/extctrls/TImage.h"
#include "vcl/forms/TForm.h"

#include <cairo.h>
#include <cstdlib>
#include <fontconfig/fontconfig.h>
#include <memory>

namespace {
const char* const Classes[] = {"TIcon", "TPngImage", "TJPEGImage", "TGIFImage", "TMetafile"};

std::string Counted(std::string_view S) {
    return static_cast<char>(S.size()) + std::string(S);
}

std::string LittleEndian(uint32_t V) {
    return {char(V & 0xFF), char(V >> 8 & 0xFF), char(V >> 16 & 0xFF), char(V >> 24)};
}

// A form holding one 32 x 16 image of the picture, in the binary form.
std::string FormWithPicture(std::string_view Class, std::string_view Data) {
    const std::string Picture = Counted(Class) + std::string(Data);
    const char vaInt8 = 2, vaBinary = 10;
    return "TPF0" + Counted("TForm") + Counted("F") + '\0' + Counted("TImage") + Counted("I") +
           Counted("Width") + vaInt8 + '\x20' + Counted("Height") + vaInt8 + '\x10' +
           Counted("Picture.Data") + vaBinary +
           LittleEndian(static_cast<uint32_t>(Picture.size())) + Picture + std::string(3, '\0');
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    StartFuzzing();
    // Cairo keeps the faces that text asked for as long as the process lives; they are
    // let go at the end so that the leak check sees only what a picture loses.
    static const bool Released = (std::atexit([] {
                                      cairo_debug_reset_static_data();
                                      FcFini();
                                  }),
                                  true);
    (void)Released;
    if (Size == 0) return 0;
    const char* Class = Classes[Data[0] % std::size(Classes)];
    TForm Form(nullptr);
    try {
        ReadComponentFromFormFile(FormWithPicture(Class, InputBytes(Data + 1, Size - 1)),
                                  _D("fuzz.dfm"), &Form);
    } catch (const EReadError&) {
        return 0;
    }
    auto* Image = DynamicCast<TImage>(Form.FindComponent(_D("I")));
    if (!Image) FuzzFinding("the image was not read");
    const TPicture& Picture = *Image->Picture();
    cairo_surface_t* S = OtherGraphicSurface(Picture);
    if (!S) return 0;
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> Kept(S,
                                                                            cairo_surface_destroy);
    if (cairo_surface_status(S) != CAIRO_STATUS_SUCCESS)
        FuzzFinding("a decoded picture's surface is in error");
    const int W = cairo_image_surface_get_width(S), H = cairo_image_surface_get_height(S);
    if (W <= 0 || H <= 0) FuzzFinding("a decoded picture has no size");
    if (static_cast<int64_t>(W) * H > int64_t{1} << 26)
        FuzzFinding("a decoded picture is larger than any picture may be");
    // The data is taken for what it is, whatever its class says; a metafile (by its
    // first bytes, which no other format shares) plays into the picture's size.
    if (IsMetafile(Picture.OtherData()) && (W != Picture.Width() || H != Picture.Height()))
        FuzzFinding("a metafile played into another size than the picture's");
    return 0;
}
