/*
 * Draws the 80x25 console screen on a terminal by appending escape sequences to a string; nothing
 * is written to the terminal here. AppendScreenUpdate picks the visible part through
 * ViewOriginFor, compares each visible cell with ShownScreen and emits moves, colours and glyphs
 * for the differences. The caller must keep the same ShownScreen between draws, since it is both
 * the basis of the comparison and the record of the result.
 */
#include "console/TerminalDraw.h"

#include <algorithm>

#include "console/Cp437.h"

namespace kalvor {

namespace {

// The ANSI colour number of each of the eight console colours.
constexpr int kAnsiColor[8] = {0, 4, 2, 6, 1, 5, 3, 7};

bool SameCell(const Cell& a, const Cell& b)
{
    return a.character == b.character && a.foreground == b.foreground && a.background == b.background;
}

bool SameColors(const Cell& a, const Cell& b)
{
    return a.foreground == b.foreground && a.background == b.background;
}

void AppendMove(std::string& out, int row, int column)
{
    out += "\x1b[" + std::to_string(row) + ';' + std::to_string(column) + 'H';
}

void AppendGlyph(std::string& out, std::uint8_t code)
{
    out += Cp437ToUtf8(std::string(1, static_cast<char>(code)));
}

} // namespace

std::string TerminalColorSequence(const Cell& cell)
{
    // The low four bits pick the colour, and 16 and up adds blink: foreground 30 on background 1
    // becomes 14 with blink, so 90 + 3 and 40 + 4 give "0;5;93;44".
    const int foreground = cell.foreground & 15;
    std::string sequence = "\x1b[0;";
    if (cell.foreground >= 16) {
        sequence += "5;";
    }
    sequence += std::to_string((foreground >= 8 ? 90 : 30) + kAnsiColor[foreground & 7]);
    sequence += ';' + std::to_string(40 + kAnsiColor[cell.background & 7]) + 'm';
    return sequence;
}

ViewOrigin ViewOriginFor(const Screen& screen, int terminalRows, int terminalColumns)
{
    ViewOrigin origin;
    if (terminalRows >= 1 && terminalRows < kScreenRows) {
        // With 20 terminal rows this is 6: a cursor in rows 6 to 25 shows rows 6 to 25, status row
        // included. With 10 rows it is 16, so a cursor in row 12 gives origin 3 and rows 3 to 12.
        const int withStatusRow = kScreenRows - terminalRows + 1;
        origin.row =
            screen.cursorRow >= withStatusRow ? withStatusRow : std::max(1, screen.cursorRow - terminalRows + 1);
    }
    if (terminalColumns >= 1 && terminalColumns < kScreenColumns && screen.cursorColumn > terminalColumns) {
        // The cursor lands in the last terminal column: 40 columns and cursor column 50 show
        // columns 11 to 50.
        origin.column = screen.cursorColumn - terminalColumns + 1;
    }
    return origin;
}

void AppendScreenUpdate(std::string& out, const Screen& screen, ShownScreen& shown, int terminalRows,
                        int terminalColumns)
{
    // The clamp keeps the loops inside shown.cells for a larger terminal and lets a size of zero
    // or less draw no cell.
    const int rows = std::clamp(terminalRows, 0, kScreenRows);
    const int columns = std::clamp(terminalColumns, 0, kScreenColumns);
    const ViewOrigin origin = ViewOriginFor(screen, rows, columns);
    out += "\x1b[?25l"; // no cursor flicker across the cells being drawn
    bool colorsKnown = false;
    Cell colors;
    // Row 0 matches no cell, so the first cell drawn is always preceded by a move.
    int atRow = 0;
    int atColumn = 0;
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= columns; ++c) {
            const Cell cell = ScreenCell(screen, origin.row + r - 1, origin.column + c - 1);
            // Indexed by terminal position, not screen position, so after the origin shifts the
            // comparison still holds against what the terminal displays.
            Cell& old = shown.cells[r - 1][c - 1];
            if (shown.valid && SameCell(cell, old)) {
                continue;
            }
            if (r != atRow || c != atColumn) {
                AppendMove(out, r, c);
            }
            if (!colorsKnown || !SameColors(cell, colors)) {
                out += TerminalColorSequence(cell);
                colors = cell;
                colorsKnown = true;
            }
            AppendGlyph(out, cell.character);
            old = cell;
            atRow = r;
            // The next cell of the row needs no move. A new row never matches atRow, so drawing
            // does not depend on the terminal wrapping lines.
            atColumn = c + 1;
        }
    }
    shown.valid = true;
    const int cursorRow = screen.cursorRow - origin.row + 1;
    const int cursorColumn = screen.cursorColumn - origin.column + 1;
    // When the cursor falls outside the drawn part it stays hidden, as the sequence at the start
    // left it.
    if (cursorRow <= rows && cursorColumn <= columns) {
        AppendMove(out, cursorRow, cursorColumn);
        if (screen.cursorVisible) {
            // A cursor from the top scan line down is a block; a shorter one an underline.
            out += screen.cursorShape.start <= 1 ? "\x1b[2 q" : "\x1b[4 q";
            out += "\x1b[?25h";
        }
    }
}

} // namespace kalvor
