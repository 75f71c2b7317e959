// Reading components from the form files compiled into a program as resources.
#pragma once

#include "rtl/String.h"

#include <functional>
#include <string>

class TComponent;
class TMetaClass;

// Reads the form resource ResName (the class name in capitals) of the module
// Instance's class was linked with into Instance. EResNotFound when there is none.
TComponent* ReadComponentRes(const String& ResName, TComponent* Instance);
// Reads the form resources of Instance's class and of each ancestor below Stop,
// ancestors first, as an inherited form is built; false when the class itself has
// none (Required makes that an error).
bool ReadInheritedResources(TComponent* Instance, const TMetaClass& Stop, bool Required);

// While one lives on a thread, forms and frames made there skip their own form
// resources: the form file about to be read is all they get (the host's CreateNew).
class TCreateNewScope {
public:
    TCreateNewScope();
    ~TCreateNewScope();
    TCreateNewScope(const TCreateNewScope&) = delete;
    TCreateNewScope& operator=(const TCreateNewScope&) = delete;

private:
    bool FSaved;
};

// Reads a form file, text or binary, into Root (or into a new instance of its
// class when Root is nullptr). SourceName names the file in error messages. A text
// form file is read in CodePage (0: the ANSI code page of the environment's locale).
TComponent* ReadComponentFromFormFile(const std::string& Data, const String& SourceName,
                                      TComponent* Root, int CodePage = 0);

// What reading any form file gave: the root, and how much of the file only stands in.
struct TAnyFormFile {
    TComponent* Root = nullptr;
    int Placeholders = 0;
    int KeptValues = 0;
    // Which code page a text file was read in and why, when the locale left it open.
    String CodePageNote;
};
// Reads any form file into a new root without losing anything: classes the program
// lacks are made at run time or stand in as placeholders, and values that nothing
// takes are kept, so that writing the root gives the file back. Amend, when given,
// may change the binary form before it is read, at its end only (a previewer adds a
// component there), so that the text lines of errors stay right.
TAnyFormFile ReadAnyFormFile(const std::string& Data, const String& SourceName, int CodePage = 0,
                             const std::function<void(std::string&)>& Amend = nullptr);
