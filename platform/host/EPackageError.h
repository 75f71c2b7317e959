// A file that cannot be loaded or read as a package: the message is one line that
// names the file and the reason.
#pragma once

#include "rtl/Exception.h"

#include <string>

class EPackageError : public Exception {
public:
    using Exception::Exception;
    // "FILE: reason", both in the bytes given (a file name as the file system has it,
    // a reason in UTF-8), which what() gives back unchanged: a string of 8-bit
    // characters could not hold every file name.
    static EPackageError InFile(const std::string& FileName, const std::string& Reason) {
        std::string Line = FileName + ": " + Reason;
        EPackageError E(UTF8ToString(Line));
        E.FBytes = std::move(Line);
        return E;
    }
    const char* what() const noexcept override {
        return FBytes.empty() ? Exception::what() : FBytes.c_str();
    }

private:
    std::string FBytes;
};
