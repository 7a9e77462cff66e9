/*
 * Each operation fetches the one shared console device and changes its screen model; the backend
 * is not asked to draw here. Calls that can move rows out of the scrolling area also pass
 * SendRowLeft and the current backend, and that is how such rows reach it. ConsoleStart has to
 * come first, because it attaches the backend, and ConsoleFinish detaches it again. In between,
 * the cursor and its pending line break carry over from call to call and decide where the next
 * text lands.
 */
#include "console/Console.h"

#include <algorithm>
#include <string>

#include "console/ConsoleState.h"

namespace kalvor {

namespace {

// The context must be a ConsoleBackend pointer, as console.backend is, because the cast back from
// void is unchecked.
void SendRowLeft(void* context, const ScreenRow& row)
{
    static_cast<ConsoleBackend*>(context)->RowLeft(row);
}

} // namespace

void ConsoleStart(ConsoleBackend& backend)
{
    ConsoleDevice& console = TheConsole();
    console.screen = Screen{};
    // Set after the fresh Screen is assigned, which would otherwise overwrite it.
    console.screen.colorsShown = backend.ShowsColors();
    console.backend = &backend;
    // Drops histories, completions and the history filter, so these are set up after the start,
    // not before.
    TheLineAids() = {};
}

void ConsoleFinish()
{
    ConsoleDevice& console = TheConsole();
    if (console.backend != nullptr) {
        console.backend->Finish(console.screen);
        // With the backend gone, a second call does nothing.
        console.backend = nullptr;
    }
}

const Screen& ConsoleScreen()
{
    return TheConsole().screen;
}

void ConsoleLocate(const std::optional<int>& row, const std::optional<int>& column, const std::optional<bool>& visible,
                   const std::optional<CursorShape>& shape)
{
    Screen& screen = TheConsole().screen;
    if (row) {
        screen.cursorRow = std::clamp(*row, 1, kScreenRows);
    }
    if (column) {
        screen.cursorColumn = std::clamp(*column, 1, kScreenColumns);
        screen.pendingLineBreak = false;
    }
    if (visible) {
        screen.cursorVisible = *visible;
    }
    if (shape) {
        screen.cursorShape = *shape;
    }
}

void ConsoleWrite(std::string_view text)
{
    ConsoleDevice& console = TheConsole();
    const Screen& screen = console.screen;
    if (!text.empty()) {
        // From column 70, 11 characters fit. While a break is pending the column still reads 80,
        // which would wrongly leave room for one.
        const int room = screen.pendingLineBreak ? 0 : kScreenColumns - screen.cursorColumn + 1;
        // In column 1 a break would only leave an empty row, so even a text longer than 80 starts
        // here.
        const bool inColumnOne = screen.cursorColumn == 1 && !screen.pendingLineBreak;
        if (static_cast<int>(text.size()) > room && !inColumnOne) {
            ConsoleLineBreak();
        }
    }
    ScreenPutText(console.screen, text, SendRowLeft, console.backend);
}

void ConsoleWritePieces(std::span<const std::string_view> pieces)
{
    Screen& screen = TheConsole().screen;
    std::size_t total = 0;
    for (const std::string_view piece : pieces) {
        total += piece.size();
    }
    if (!ScreenTextFitsRow(screen, total)) {
        // Some piece may start a row or reach column 80: each as it comes.
        for (const std::string_view piece : pieces) {
            ConsoleWrite(piece);
        }
        return;
    }
    ScreenWriteRunsInRow(screen, pieces, total);
}

void ConsoleWriteLine(std::string_view text)
{
    ConsoleWrite(text);
    ConsoleLineBreak();
}

void ConsoleLineBreak()
{
    ConsoleDevice& console = TheConsole();
    ScreenLineBreak(console.screen, SendRowLeft, console.backend);
}

void ConsoleBlankRestOfRow()
{
    static const std::string blanks(kScreenColumns, ' ');
    ConsoleDevice& console = TheConsole();
    const Screen& screen = console.screen;
    if (!screen.pendingLineBreak) {
        const auto room = static_cast<std::size_t>(kScreenColumns - screen.cursorColumn + 1);
        ScreenPutText(console.screen, std::string_view(blanks).substr(0, room), SendRowLeft, console.backend);
    }
}

void ConsoleWriteZoned(std::string_view text)
{
    constexpr int kZoneWidth = 14;
    constexpr int kLastZoneStart = 67;
    constexpr std::string_view kZoneBlanks = "              ";
    ConsoleWrite(text);
    ConsoleDevice& console = TheConsole();
    const Screen& screen = console.screen;
    if (screen.pendingLineBreak) {
        ConsoleLineBreak();
        return;
    }
    // Column 16 gives 29. Column 15, already a zone start, also gives 29, so between 1 and 14
    // blanks are written. Column 57 gives 71, past the last start, and breaks the line.
    const int nextZone = ((screen.cursorColumn - 1) / kZoneWidth + 1) * kZoneWidth + 1;
    if (nextZone > kLastZoneStart) {
        ConsoleLineBreak();
        return;
    }
    const auto blanks = static_cast<std::size_t>(nextZone - screen.cursorColumn);
    ScreenPutText(console.screen, kZoneBlanks.substr(0, blanks), SendRowLeft, console.backend);
}

int ConsoleRow()
{
    return TheConsole().screen.cursorRow;
}

int ConsoleColumn()
{
    return TheConsole().screen.cursorColumn;
}

void ConsoleColor(int foreground)
{
    TheConsole().screen.foreground = static_cast<std::uint8_t>(foreground & 31);
}

void ConsoleColor(int foreground, int background)
{
    Screen& screen = TheConsole().screen;
    screen.foreground = static_cast<std::uint8_t>(foreground & 31);
    // Background 11 becomes 3.
    screen.background = static_cast<std::uint8_t>(background & 7);
}

void ConsoleClear()
{
    ConsoleDevice& console = TheConsole();
    ScreenClearScrollingArea(console.screen, SendRowLeft, console.backend);
}

} // namespace kalvor
