// The Windows stand-in: everything a program written for Windows includes. The
// functions behave as documented for Windows on one simulated desktop, whose facts
// and test hooks are in Desktop.h.
#pragma once

#include "DwmApi.h"
#include "ShellApi.h"
#include "WinBase.h"
#include "WinDef.h"
#include "WinGdi.h"
#include "WinUser.h"
