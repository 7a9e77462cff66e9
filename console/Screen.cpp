#include "console/Screen.h"

namespace kalvor {

namespace {

ScreenRow BlankRow(const Screen& screen)
{
    ScreenRow row;
    row.fill(Cell{' ', screen.foreground, screen.background});
    return row;
}

} // namespace

Cell& ScreenCell(Screen& screen, int row, int column)
{
    return screen.rows[row - 1][column - 1];
}

const Cell& ScreenCell(const Screen& screen, int row, int column)
{
    return screen.rows[row - 1][column - 1];
}

void ScreenScrollUp(Screen& screen, RowLeftSink sink, void* context)
{
    sink(context, screen.rows[0]);
    for (int r = 0; r + 1 < kScrollBottom; ++r) {
        screen.rows[r] = screen.rows[r + 1];
    }
    screen.rows[kScrollBottom - 1] = BlankRow(screen);
}

void ScreenLineBreak(Screen& screen, RowLeftSink sink, void* context)
{
    screen.pendingLineBreak = false;
    screen.cursorColumn = 1;
    if (screen.cursorRow >= kScrollBottom) {
        // From row 24 and from the status row alike, the cursor ends on row 24.
        screen.cursorRow = kScrollBottom;
        ScreenScrollUp(screen, sink, context);
    } else {
        ++screen.cursorRow;
    }
}

void ScreenPutCharacter(Screen& screen, std::uint8_t character, RowLeftSink sink, void* context)
{
    if (screen.pendingLineBreak) {
        ScreenLineBreak(screen, sink, context);
    }
    ScreenCell(screen, screen.cursorRow, screen.cursorColumn) =
        Cell{character, screen.foreground, screen.background};
    if (screen.cursorColumn == kScreenColumns) {
        screen.pendingLineBreak = true;
    } else {
        ++screen.cursorColumn;
    }
}

void ScreenClearScrollingArea(Screen& screen, RowLeftSink sink, void* context)
{
    for (int r = 0; r < kScrollBottom; ++r) {
        sink(context, screen.rows[r]);
        screen.rows[r] = BlankRow(screen);
    }
    screen.cursorRow = 1;
    screen.cursorColumn = 1;
    screen.pendingLineBreak = false;
}

} // namespace kalvor
