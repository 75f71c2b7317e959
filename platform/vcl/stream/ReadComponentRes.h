// Reading components from the form files compiled into a program as resources.
#pragma once

#include "rtl/String.h"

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
// class when Root is nullptr). SourceName names the file in error messages.
TComponent* ReadComponentFromFormFile(const std::string& Data, const String& SourceName,
                                      TComponent* Root);
