#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

namespace kalvor {

inline constexpr int kScreenRows = 25;
inline constexpr int kScreenColumns = 80;
inline constexpr int kStatusRow = 25;
inline constexpr int kScrollBottom = 24; // rows 1 to 24 scroll; row 25 never does

// One character cell: a code page 437 byte and its colours.
struct Cell {
    std::uint8_t character = ' ';
    std::uint8_t foreground = 14; // 0..15, plus 16 for blinking
    std::uint8_t background = 1;  // 0..7
};

using RowBytes = std::array<std::uint8_t, kScreenColumns>;

constexpr RowBytes FilledRowBytes(std::uint8_t value)
{
    RowBytes bytes{};
    bytes.fill(value);
    return bytes;
}

// A cell's two colours in one byte: the foreground in the low five bits, the
// background in the high three.
constexpr std::uint8_t PackColors(std::uint8_t foreground, std::uint8_t background)
{
    return static_cast<std::uint8_t>((foreground & 31) | (background & 7) << 5);
}

// One row of cells, column 1 at index 0. Characters and colours lie apart,
// so that a run of text is one copy and one fill.
struct ScreenRow {
    RowBytes characters = FilledRowBytes(Cell{}.character);
    RowBytes colors = FilledRowBytes(PackColors(Cell{}.foreground, Cell{}.background));
};

// The cell in a column (from 1) of a row.
inline Cell RowCell(const ScreenRow& row, int column)
{
    const auto i = static_cast<std::size_t>(column - 1);
    return Cell{row.characters[i], static_cast<std::uint8_t>(row.colors[i] & 31),
                static_cast<std::uint8_t>(row.colors[i] >> 5)};
}

inline void SetRowCell(ScreenRow& row, int column, Cell cell)
{
    const auto i = static_cast<std::size_t>(column - 1);
    row.characters[i] = cell.character;
    row.colors[i] = PackColors(cell.foreground, cell.background);
}

// Scan lines of the character cell that the cursor covers; 0 to 7 is a full block.
struct CursorShape {
    int start = 0;
    int stop = 7;
};

inline constexpr CursorShape kBlockCursor{0, 7};

// The model of the 80x25 text screen. Rows and columns count from 1; reach
// the rows through ScreenRowAt and ScreenCell.
struct Screen {
    // Rows 1 to 24 are a ring, so that a scroll moves its top and no cells:
    // row r is scrollRows[(scrollTop + r - 1) % 24].
    std::array<ScreenRow, kScrollBottom> scrollRows{};
    int scrollTop = 0;
    ScreenRow statusRow{};
    int cursorRow = 1;
    int cursorColumn = 1;
    // After a character in column 80 the cursor stays there with no room left;
    // the next character (or line break) moves it to the next row.
    bool pendingLineBreak = false;
    bool cursorVisible = true;
    CursorShape cursorShape = kBlockCursor;
    std::uint8_t foreground = 14;
    std::uint8_t background = 1;
    // False where the backend shows no colours: the writes then leave the
    // rows' colours as they were.
    bool colorsShown = true;
};

// Called with every row that leaves the scrolling area: scrolled off the top,
// or wiped by a clear of rows 1 to 24.
using RowLeftSink = void (*)(void* context, const ScreenRow& row);

// Where row 1 to 24 lies in the ring.
inline int ScrollRowIndex(const Screen& screen, int row)
{
    const int index = screen.scrollTop + row - 1;
    return index < kScrollBottom ? index : index - kScrollBottom;
}

// Screen row 1 to 25.
inline ScreenRow& ScreenRowAt(Screen& screen, int row)
{
    return row == kStatusRow ? screen.statusRow : screen.scrollRows[ScrollRowIndex(screen, row)];
}

inline const ScreenRow& ScreenRowAt(const Screen& screen, int row)
{
    return row == kStatusRow ? screen.statusRow : screen.scrollRows[ScrollRowIndex(screen, row)];
}

// The cell at (row, column), both from 1.
inline Cell ScreenCell(const Screen& screen, int row, int column)
{
    return RowCell(ScreenRowAt(screen, row), column);
}

inline void SetScreenCell(Screen& screen, int row, int column, Cell cell)
{
    SetRowCell(ScreenRowAt(screen, row), column, cell);
}

// Rows 1 to 24 move up one; row 1 leaves, row 24 becomes blank in the current colours.
void ScreenScrollUp(Screen& screen, RowLeftSink sink, void* context);

// Cursor to column 1 of the next row, scrolling from rows 24 and 25.
void ScreenLineBreak(Screen& screen, RowLeftSink sink, void* context);

// A text into a row from a column on, in the current colours; it must fit
// into the row. The cursor stays where it is.
inline void ScreenWriteRun(Screen& screen, int row, int column, std::string_view text)
{
    if (text.empty()) {
        return; // an empty view may hold no pointer at all, which memcpy must not get
    }
    ScreenRow& cells = ScreenRowAt(screen, row);
    const auto first = static_cast<std::size_t>(column - 1);
    std::memcpy(cells.characters.data() + first, text.data(), text.size());
    if (screen.colorsShown) {
        std::memset(cells.colors.data() + first, PackColors(screen.foreground, screen.background), text.size());
    }
}

// The same with `count` blanks.
void ScreenBlankRun(Screen& screen, int row, int column, int count);

// ScreenPutText for a text that runs past column 80 or meets a pending line break.
void ScreenPutTextAcrossRows(Screen& screen, std::string_view text, RowLeftSink sink, void* context);

// Whether a text of this size fits into the rest of the cursor's row, short
// of its last column, with no line break pending.
inline bool ScreenTextFitsRow(const Screen& screen, std::size_t size)
{
    return !screen.pendingLineBreak && size < static_cast<std::size_t>(kScreenColumns - screen.cursorColumn + 1);
}

// Texts one after another at the cursor in the current colours, which
// together (`total` characters) fit into the rest of its row; the cursor
// moves on behind them.
void ScreenWriteRunsInRow(Screen& screen, std::span<const std::string_view> texts, std::size_t total);

// The characters of a text at the cursor in the current colours, as if one
// after another: each first makes a pending line break, and one written in
// column 80 leaves a line break pending.
inline void ScreenPutText(Screen& screen, std::string_view text, RowLeftSink sink, void* context)
{
    // Most texts fit into the rest of the row: one run, at the caller. One
    // that fills the row to column 80, as a whole row of text does, leaves
    // the line break pending there.
    const auto room = static_cast<std::size_t>(kScreenColumns - screen.cursorColumn + 1);
    if (!screen.pendingLineBreak && text.size() <= room) {
        ScreenWriteRun(screen, screen.cursorRow, screen.cursorColumn, text);
        screen.pendingLineBreak = text.size() == room;
        screen.cursorColumn =
            screen.pendingLineBreak ? kScreenColumns : screen.cursorColumn + static_cast<int>(text.size());
        return;
    }
    ScreenPutTextAcrossRows(screen, text, sink, context);
}

// Rows 1 to 24 blank in the current colours, cursor to (1, 1); row 25 keeps its text.
void ScreenClearScrollingArea(Screen& screen, RowLeftSink sink, void* context);

} // namespace kalvor
