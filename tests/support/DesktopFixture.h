// Every test starts and ends on a desktop with its default facts and no windows.
#pragma once

#include "win/Desktop.h"

#include <gtest/gtest.h>

class DesktopFixture : public ::testing::Test {
protected:
    void SetUp() override { Desktop::Get().Reset(); }
    void TearDown() override { Desktop::Get().Reset(); }
    static void SetScreenDpi(int Dpi) { Desktop::Get().SetPixelsPerInch(Dpi, Dpi); }
};
