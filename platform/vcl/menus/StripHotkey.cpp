/*
 * Copies the character after a marking '&' unexamined; a lone final '&' stays.
 */
#include "vcl/menus/StripHotkey.h"

String StripHotkey(const String& Text) {
    String R;
    for (size_t I = 0; I < Text.size(); ++I) {
        if (Text[I] == '&' && I + 1 < Text.size()) ++I;
        R += Text[I];
    }
    return R;
}
