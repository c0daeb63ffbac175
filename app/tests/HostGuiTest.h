// Base of the host tests that need wx and a display: starts wx once per program.
#pragma once

#include <gtest/gtest.h>

class HostGuiTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
};
