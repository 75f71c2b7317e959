// The classes a form file may name, registered by their units at start-up.
#pragma once

#include "vcl/classes/TMetaClass.h"

void RegisterClass(TMetaClass& AClass);
void UnRegisterClass(TMetaClass& AClass);
// nullptr when no class of that name is registered.
TMetaClass* GetClass(const String& AClassName);
// As GetClass, but raises EClassNotFound naming the class.
TMetaClass& FindClass(const String& AClassName);
