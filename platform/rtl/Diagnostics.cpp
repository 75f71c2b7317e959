/*
 * Keeps the current warning handler in a function-local static, created on first use, so a warning
 * raised during static initialisation already finds it.
 */
#include "Diagnostics.h"

#include <cstdio>

namespace {
TWarningHandler& Handler() {
    static TWarningHandler H = WarnOnStderr;
    return H;
}
} // namespace

void Warning(const String& Text) {
    if (Handler()) Handler()(Text);
}

TWarningHandler SetWarningHandler(TWarningHandler NewHandler) {
    TWarningHandler Old = std::move(Handler());
    Handler() = std::move(NewHandler);
    return Old;
}

void WarnOnStderr(const String& Text) {
    std::fprintf(stderr, "warning: %s\n", StringToUTF8(Text).c_str());
}
