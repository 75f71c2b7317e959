#include "Exception.h"

namespace {
// what() is a C string: a NUL that a message quotes from a file would end it early.
std::string WithoutNul(std::string Text) {
    for (size_t At = Text.find('\0'); At != std::string::npos; At = Text.find('\0', At))
        Text.replace(At, 1, "\\x00");
    return Text;
}
} // namespace

Exception::Exception(String AMessage)
    : FMessage(std::move(AMessage)), FUtf8(WithoutNul(StringToUTF8(FMessage))) {}
