/*
 * Gives windowless controls a metaclass under TControl's, with no creator function.
 */
#include "vcl/controls/TGraphicControl.h"

TMetaClass& TGraphicControl::StaticClass() {
    static TMetaClass M(_D("TGraphicControl"), &TControl::StaticClass(), nullptr);
    return M;
}
