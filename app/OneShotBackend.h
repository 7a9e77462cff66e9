#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "console/ConsoleBackend.h"
#include "dialogue/DialogueState.h"

namespace kalvor {

// The backend of a one-shot run: it types each line when the dialogue reads
// that prompt's line, as if typed there, and keeps every row as UTF-8. It
// never touches the terminal. A wait that is none of the three reads (a
// question, a key to go on), a prompt read again, or CONVERT TO without a
// line for it stops the run: the wait ends the input.
class OneShotBackend : public ConsoleBackend {
public:
    // Lines in code page 437; the rate answer, CONVERT WHAT, and CONVERT TO if any.
    OneShotBackend(const DialogueState& state, std::string rate, std::string what, std::optional<std::string> to);

    std::string WaitKey(const Screen& screen) override;
    void DropRestOfLine() override;
    void RowLeft(const ScreenRow& row) override;
    void Finish(const Screen& screen) override;

    enum class Stop { None, KeyWait, AskedAgain, NeedsTarget };
    enum Prompt : std::size_t { Rate, What, To, kPrompts };

    // A line typed at its prompt and where it stands: rows are counted in the
    // transcript, which is every row that left, then rows 1 to 25 at the end.
    struct TypedLine {
        bool typed = false;      // its Enter was taken
        std::size_t firstRow = 0; // the row on which the line began
        std::size_t row = 0;     // the row on which the line ended
        std::string echo;      // that row as it stood then
        std::string promptRow; // the row above it when the read began
    };

    Stop StopReason() const { return stop_; }
    // The prompt read again, when the run stopped for that.
    std::optional<Prompt> AskedAgainAt() const { return askedAgain_; }
    const TypedLine& Line(Prompt prompt) const { return lines_[prompt]; }
    // The rows that left, then the final 25.
    const std::vector<std::string>& Transcript() const { return rows_; }
    // The row of the cursor at the end (at the stop, when the run stopped).
    std::size_t CursorRow() const { return cursorRow_; }

private:
    std::size_t RowOfCursor(const Screen& screen) const;
    [[noreturn]] void StopAt(Stop stop);
    void BeginLine(Prompt prompt, const Screen& screen);

    const DialogueState& state_;
    std::array<std::optional<std::string>, kPrompts> text_;
    std::array<TypedLine, kPrompts> lines_;
    std::size_t current_ = kPrompts; // the line being typed
    std::string keys_;               // its keys, Enter last
    std::size_t next_ = 0;
    Stop stop_ = Stop::None;
    std::optional<Prompt> askedAgain_;
    std::vector<std::string> rows_;
    std::size_t cursorRow_ = 0;
};

} // namespace kalvor
