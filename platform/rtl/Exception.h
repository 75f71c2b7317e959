// The run time's exception classes. Messages are Strings of the build's width;
// what() gives them in UTF-8 for the terminal.
#pragma once

#include "String.h"

#include <exception>

// The UTF-8 text is made once, at construction, so what() has nothing to allocate and can be
// noexcept. Its pointer lives as long as the exception object.
class Exception : public std::exception {
public:
    explicit Exception(String AMessage);
    const String& Message() const { return FMessage; }
    const char* what() const noexcept override { return FUtf8.c_str(); }

private:
    // Must stay declared before FUtf8: members are initialised in declaration order, and FUtf8 is
    // computed from this one.
    String FMessage;
    std::string FUtf8;
};

// Inherits the base's constructors, so each class is built from a String as Exception is.
#define RTL_EXCEPTION_CLASS(Name, Base)                                                            \
    class Name : public Base {                                                                     \
    public:                                                                                        \
        using Base::Base;                                                                          \
    }

RTL_EXCEPTION_CLASS(EInvalidOperation, Exception);
RTL_EXCEPTION_CLASS(EComponentError, Exception);
RTL_EXCEPTION_CLASS(EConvertError, Exception);
RTL_EXCEPTION_CLASS(EListError, Exception);
RTL_EXCEPTION_CLASS(EFilerError, Exception);
// Being derived from EFilerError, this and the next two are caught by a handler for that class.
RTL_EXCEPTION_CLASS(EReadError, EFilerError);
RTL_EXCEPTION_CLASS(EWriteError, EFilerError);
RTL_EXCEPTION_CLASS(EClassNotFound, EFilerError);
RTL_EXCEPTION_CLASS(EResNotFound, Exception);
RTL_EXCEPTION_CLASS(EOutOfResources, Exception);
RTL_EXCEPTION_CLASS(EMenuError, Exception);
