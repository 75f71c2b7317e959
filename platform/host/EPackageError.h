// A file that cannot be loaded or read as a package: the message is one line that
// names the file and the reason.
#pragma once

#include "rtl/Exception.h"

RTL_EXCEPTION_CLASS(EPackageError, Exception);
