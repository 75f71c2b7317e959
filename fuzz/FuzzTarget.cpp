/*
 * A static's initializer registers the classes, then starts the unit, on the first call only; a
 * finding aborts the process.
 */
#include "FuzzTarget.h"

#include "TFuzzForm.h"

#include "component/window/ScalvaneUnit.h"

#include <cstdio>
#include <cstdlib>

void StartFuzzing() {
    static const bool Started = (RegisterFuzzClasses(), ScalvaneInitialization(), true);
    (void)Started;
}

void FuzzFinding(const std::string& What) {
    std::fprintf(stderr, "fuzz finding: %s\n", What.c_str());
    std::abort();
}
