#pragma once

#include <gtest/gtest.h>

#include "console/Console.h"
#include "console/TestBackend.h"

namespace kalvor {

// A fresh console on the test backend for every test.
class ConsoleFixture : public ::testing::Test {
protected:
    void SetUp() override { ConsoleStart(backend); }
    void TearDown() override { ConsoleFinish(); }

    TestBackend backend;
};

} // namespace kalvor
