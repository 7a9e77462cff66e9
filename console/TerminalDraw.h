#pragma once

#include <array>
#include <string>

#include "console/Screen.h"

namespace kalvor {

// What the terminal shows, cell by cell of the terminal, so that a draw sends
// only the cells that changed.
struct ShownScreen {
    std::array<std::array<Cell, kScreenColumns>, kScreenRows> cells{};
    bool valid = false; // false: nothing known, draw every cell
};

// The SGR sequence for a cell's colours: reset, blink for foregrounds 16 to
// 31, then the foreground (30-37, bright 90-97) and background (40-47).
std::string TerminalColorSequence(const Cell& cell);

// The screen cell that a terminal smaller than the screen shows at its top
// left. The part shown follows the cursor: its row is always shown and so,
// whenever it fits together with the cursor row, is the status row; across,
// the cursor column is always shown. A terminal of 80x25 or more shows all.
struct ViewOrigin {
    int row = 1;
    int column = 1;
};

ViewOrigin ViewOriginFor(const Screen& screen, int terminalRows, int terminalColumns);

// Appends to `out` the control sequences that bring a terminal of
// `terminalRows` by `terminalColumns` from `shown` to `screen`, and records
// the result in `shown`. Only the part of the screen that fits is drawn, from
// ViewOriginFor; the cursor is placed last, shown or hidden and shaped as the
// model says.
void AppendScreenUpdate(std::string& out, const Screen& screen, ShownScreen& shown, int terminalRows,
                        int terminalColumns);

} // namespace kalvor
