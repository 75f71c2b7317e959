#include "Exception.h"

Exception::Exception(String AMessage)
    : FMessage(std::move(AMessage)), FUtf8(StringToUTF8(FMessage)) {}
