// The classes a form file may name, registered by their units when they start.
#pragma once

#include "vcl/classes/TMetaClass.h"

#include <initializer_list>

void RegisterClass(TMetaClass& AClass);
void RegisterClasses(std::initializer_list<TMetaClass*> AClasses);
void UnRegisterClass(TMetaClass& AClass);
// nullptr when no class of that name is registered.
TMetaClass* GetClass(const String& AClassName);
// As GetClass, but raises EClassNotFound naming the class.
TMetaClass& FindClass(const String& AClassName);

// Starts the library's own units once (their classes join the registry): when a
// program starts the platform, or at the registry's first lookup in a program that
// reads forms without starting it. Loading the library starts nothing by itself.
void StartLibraryUnits();
