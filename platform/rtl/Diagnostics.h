// Warnings to the developer about something that works otherwise than they likely
// meant (a component left inert, say), never about the user's data. By default each
// goes to stderr as one line led by "warning: "; a program may take them itself or
// switch them off with SetWarningHandler(nullptr).
#pragma once

#include "String.h"

#include <functional>

using TWarningHandler = std::function<void(const String& Text)>;

void Warning(const String& Text);
// The handler that gets every warning from now on; returns the one it replaces.
// nullptr switches warnings off.
TWarningHandler SetWarningHandler(TWarningHandler Handler);
// What the warnings go to when no program has chosen: stderr.
void WarnOnStderr(const String& Text);
