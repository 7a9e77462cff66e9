/*
 * Writes a message line to the console and, on request, cuts the same text into screen rows for
 * the cycle's report.
 */
#include "dialogue/MessageRows.h"

#include <algorithm>
#include <string>

#include "console/Console.h"
#include "console/Cp437.h"

namespace kalvor {

namespace {

// The rows a line written from column 1 takes: 80 columns each, at least one.
void KeepRows(std::vector<std::string>& rows, std::string_view text)
{
    const auto columns = static_cast<std::size_t>(kScreenColumns);
    std::size_t at = 0;
    // The body runs once even for an empty text, which keeps one empty row. 87 bytes give rows of
    // 80 and 7; exactly 80 give one.
    do {
        std::string_view row = text.substr(at, columns);
        // For a row of blanks npos + 1 wraps to 0, which leaves it empty. Cutting comes before the
        // conversion, while one byte is still one column.
        row = row.substr(0, std::min(row.size(), row.find_last_not_of(' ') + 1));
        rows.push_back(Cp437ToUtf8(row));
        at += columns;
    } while (at < text.size());
}

} // namespace

void WriteMessageLine(DialogueState& state, std::string_view text, MessageEnd end)
{
    if (end == MessageEnd::OverRow) {
        ConsoleWrite(text);
        ConsoleBlankRestOfRow();
        ConsoleLineBreak();
    } else {
        ConsoleWriteLine(text);
    }
    if (state.keepsMessageRows) {
        KeepRows(state.cycle.messageRows, text);
    }
}

} // namespace kalvor
