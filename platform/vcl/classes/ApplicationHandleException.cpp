/*
 * Defines the one shared pointer; callers must test it for nullptr.
 */
#include "vcl/classes/ApplicationHandleException.h"

void (*ApplicationHandleException)(const std::exception& E) = nullptr;
