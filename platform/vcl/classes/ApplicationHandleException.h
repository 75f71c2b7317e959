// Where an exception that escapes a message goes. The application object sets it
// when it is made, so that the units below forms pass such an exception on without
// knowing the application; with no application it is empty.
#pragma once

#include <exception>

// A plain pointer, so that it is set before any object of the library is built.
extern void (*ApplicationHandleException)(const std::exception& E);
