// Putting component classes on the designer's palette. A package's Register calls
// RegisterComponents; what it does is up to the designer that loaded the package,
// which installs its procedure here. Programs install none: Register is never
// called at run time.
#pragma once

#include "rtl/String.h"

#include <functional>
#include <initializer_list>
#include <vector>

class TMetaClass;

using TRegisterComponentsProc =
    std::function<void(const String& Page, const std::vector<TMetaClass*>& Classes)>;

// The designer's procedure; empty when there is none.
void SetRegisterComponentsProc(TRegisterComponentsProc Proc);
// Hands Classes to the designer for palette page Page; EComponentError when no
// designer is listening.
void RegisterComponents(const String& Page, std::initializer_list<TMetaClass*> Classes);
