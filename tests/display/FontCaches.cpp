// After the last test the font caches go, so that the sanitizers' leak check
// sees only what the code under test keeps.
#include "display/TFontMapping.h"

#include <gtest/gtest.h>

namespace {
class TFontCaches : public ::testing::Environment {
public:
    void TearDown() override { TFontMapping::ReleaseCaches(); }
};

const ::testing::Environment* const FontCaches =
    ::testing::AddGlobalTestEnvironment(new TFontCaches);
} // namespace
