#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "console/ConsoleBackend.h"
#include "console/RowText.h"

namespace kalvor {

// In-process backend for unit tests: a queue of keys in, the cells out.
class TestBackend : public ConsoleBackend {
public:
    // Queues keys: every character of the text is one key, '\n' is Enter.
    void Type(std::string_view text);
    // Queues one key as the key wait reports it (for two-character keys).
    void PressKey(std::string key);

    // The keys count as typed at a keyboard (false until set).
    void SetFromKeyboard(bool fromKeyboard);

    std::string WaitKey(const Screen& screen) override;
    bool KeysFromKeyboard() const override;
    void RowLeft(const ScreenRow& row) override;
    void Finish(const Screen& screen) override;

    // How many keys are still queued.
    std::size_t KeysLeft() const;
    // The rows that left the scrolling area, as UTF-8 with trailing blanks removed.
    const std::vector<std::string>& DepartedRows() const;

private:
    std::deque<std::string> keys_;
    std::vector<std::string> departed_;
    bool fromKeyboard_ = false;
};

// Row text of the console screen (1..25) as UTF-8, trailing blanks removed.
std::string ScreenRowText(int row);

// The code page 437 text of a whole row (80 bytes), trailing blanks kept.
std::string ScreenRowBytes(int row);

// Foreground and background of one cell of the console screen.
int ScreenForeground(int row, int column);
int ScreenBackground(int row, int column);

} // namespace kalvor
