// The ImgList unit: its classes join the class registry when the library's units start,
// so that form files can name them.
#include "rtl/UnitTable.h"
#include "vcl/classes/ClassRegistry.h"
#include "vcl/imglist/TImageList.h"

namespace {
void InitializeImgList() {
    RegisterClasses({&TImageList::StaticClass()});
}

TUnitRegistration ImgListUnit({"ImgList", {"Classes"}, InitializeImgList, nullptr});
} // namespace
