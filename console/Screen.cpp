/*
 * Changes the screen model where a row is scrolled, blanked or written. Text that does not fit the
 * cursor's row is cut into runs, and a run that reaches column 80 leaves a pending line break,
 * which the next run carries out. A line break on row 24 or 25 scrolls by turning the ring of
 * rows. Scrolling and clearing hand each row to the sink before blanking it, so the sink must take
 * what it needs during the call.
 */
#include "console/Screen.h"

#include <algorithm>
#include <cstring>

namespace kalvor {

namespace {

void Blank(const Screen& screen, ScreenRow& row)
{
    row.characters.fill(' ');
    if (screen.colorsShown) {
        row.colors.fill(PackColors(screen.foreground, screen.background));
    }
}

} // namespace

void ScreenScrollUp(Screen& screen, RowLeftSink sink, void* context)
{
    ScreenRow& leaving = ScreenRowAt(screen, 1);
    sink(context, leaving);
    // The storage of row 1 comes round as the new row 24.
    screen.scrollTop = screen.scrollTop + 1 < kScrollBottom ? screen.scrollTop + 1 : 0;
    // The reference still names the same storage: when scrollTop goes from 23 to 0, old row 1 and
    // new row 24 are both index 23.
    Blank(screen, leaving);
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

void ScreenBlankRun(Screen& screen, int row, int column, int count)
{
    ScreenRow& cells = ScreenRowAt(screen, row);
    const auto first = static_cast<std::size_t>(column - 1);
    const auto length = static_cast<std::size_t>(count);
    std::memset(cells.characters.data() + first, ' ', length);
    if (screen.colorsShown) {
        std::memset(cells.colors.data() + first, PackColors(screen.foreground, screen.background), length);
    }
}

// The total must equal the summed sizes of the texts, as the colours and the cursor go by it
// alone. No pending line break is made or set here.
void ScreenWriteRunsInRow(Screen& screen, std::span<const std::string_view> texts, std::size_t total)
{
    ScreenRow& cells = ScreenRowAt(screen, screen.cursorRow);
    const auto first = static_cast<std::size_t>(screen.cursorColumn - 1);
    std::uint8_t* out = cells.characters.data() + first;
    for (const std::string_view text : texts) {
        // An empty view may hold no pointer at all, which memcpy must not get.
        if (!text.empty()) {
            std::memcpy(out, text.data(), text.size());
            out += text.size();
        }
    }
    if (screen.colorsShown) {
        std::memset(cells.colors.data() + first, PackColors(screen.foreground, screen.background), total);
    }
    screen.cursorColumn += static_cast<int>(total);
}

void ScreenPutTextAcrossRows(Screen& screen, std::string_view text, RowLeftSink sink, void* context)
{
    // Written a row's run at a time: the rest of the text or the room left in the row.
    while (!text.empty()) {
        // Broken only once more text is there to write, so a text that ends in column 80 does not
        // scroll yet.
        if (screen.pendingLineBreak) {
            ScreenLineBreak(screen, sink, context);
        }
        // From column 79 the room is 2: "abcd" puts "ab" there, breaks the line, and "cd" leaves
        // the cursor in column 3.
        const std::size_t room = static_cast<std::size_t>(kScreenColumns - screen.cursorColumn + 1);
        const std::size_t count = std::min(room, text.size());
        ScreenWriteRun(screen, screen.cursorRow, screen.cursorColumn, text.substr(0, count));
        text.remove_prefix(count);
        if (count == room) {
            screen.cursorColumn = kScreenColumns;
            screen.pendingLineBreak = true;
        } else {
            screen.cursorColumn += static_cast<int>(count);
        }
    }
}

void ScreenClearScrollingArea(Screen& screen, RowLeftSink sink, void* context)
{
    for (int r = 1; r <= kScrollBottom; ++r) {
        ScreenRow& row = ScreenRowAt(screen, r);
        // Rows go out from top to bottom, blank ones too, and scrollTop may stay as it is.
        sink(context, row);
        Blank(screen, row);
    }
    screen.cursorRow = 1;
    screen.cursorColumn = 1;
    screen.pendingLineBreak = false;
}

} // namespace kalvor
