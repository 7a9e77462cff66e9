/*
 * Feeds the dialogue prepared lines in place of a keyboard. WaitKey hands them out one key at a
 * time, and once a line is used up it picks the next by the dialogue's current step. Rows that
 * leave the screen and, at Finish, the final screen are collected in rows_, which the recorded
 * line positions index.
 */
#include "app/OneShotBackend.h"

#include <algorithm>

#include "console/Console.h"
#include "console/RowText.h"

namespace kalvor {

OneShotBackend::OneShotBackend(const DialogueState& state, std::string rate, std::string what,
                               std::optional<std::string> to)
    : state_(state), text_{std::move(rate), std::move(what), std::move(to)}
{
}

std::size_t OneShotBackend::RowOfCursor(const Screen& screen) const
{
    return rows_.size() + static_cast<std::size_t>(screen.cursorRow) - 1;
}

void OneShotBackend::StopAt(Stop stop)
{
    // Set before the throw, as the exception is given no reason and StopReason is what tells it
    // later.
    stop_ = stop;
    throw EndOfInput();
}

void OneShotBackend::BeginLine(Prompt prompt, const Screen& screen)
{
    if (lines_[prompt].typed) {
        askedAgain_ = prompt;
        StopAt(Stop::AskedAgain);
    }
    if (!text_[prompt]) {
        StopAt(Stop::NeedsTarget);
    }
    if (screen.cursorRow > 1) {
        lines_[prompt].promptRow = RowToUtf8(ScreenRowAt(screen, screen.cursorRow - 1));
    }
    lines_[prompt].firstRow = RowOfCursor(screen);
    current_ = prompt;
    keys_ = *text_[prompt] + '\r';
    next_ = 0;
}

std::string OneShotBackend::WaitKey(const Screen& screen)
{
    if (next_ == keys_.size()) {
        switch (state_.step) {
        case DialogueStep::ExchangeRate:
            BeginLine(Rate, screen);
            break;
        case DialogueStep::ConvertWhat:
            BeginLine(What, screen);
            break;
        case DialogueStep::ConvertTo:
            BeginLine(To, screen);
            break;
        default:
            StopAt(Stop::KeyWait);
        }
    }
    const char key = keys_[next_++];
    if (key != '\r') {
        return std::string(1, key);
    }
    TypedLine& line = lines_[current_];
    line.typed = true;
    line.row = RowOfCursor(screen);
    line.echo = RowToUtf8(ScreenRowAt(screen, screen.cursorRow));
    return std::string(kKeyEnter);
}

void OneShotBackend::DropRestOfLine()
{
    // Moves to the Enter, which must still be sent to end the line; max keeps one already taken
    // from being sent again.
    next_ = std::max(next_, keys_.size() - 1);
}

void OneShotBackend::RowLeft(const ScreenRow& row)
{
    rows_.push_back(RowToUtf8(row));
}

void OneShotBackend::Finish(const Screen& screen)
{
    // Taken before the loop, since RowOfCursor counts from the size of rows_, which the loop
    // enlarges.
    cursorRow_ = RowOfCursor(screen);
    for (int row = 1; row <= kScreenRows; ++row) {
        rows_.push_back(RowToUtf8(ScreenRowAt(screen, row)));
    }
}

} // namespace kalvor
