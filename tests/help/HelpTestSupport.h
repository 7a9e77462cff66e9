#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/Console.h"
#include "console/TestBackend.h"
#include "dialogue/DialogueState.h"
#include "units/UnitTables.h"

namespace kalvor {

// The screen as it stood when a key was waited for.
struct KeyWaitView {
    Screen screen;
    std::size_t departedRows = 0;

    std::string RowText(int row) const { return RowToUtf8(ScreenRowAt(screen, row)); }
    Cell At(int row, int column) const { return ScreenCell(screen, row, column); }
};

// The test backend that also keeps the screen of every key wait.
class ViewingBackend : public TestBackend {
public:
    std::string WaitKey(const Screen& screen) override
    {
        views.push_back({screen, DepartedRows().size()});
        return TestBackend::WaitKey(screen);
    }

    std::vector<KeyWaitView> views;
};

// A fresh console and the loaded unit tables for every test.
class HelpFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        LoadUnitTables(1.344);
        ConsoleStart(backend);
    }
    void TearDown() override { ConsoleFinish(); }

    ViewingBackend backend;
    DialogueState state;
};

} // namespace kalvor
