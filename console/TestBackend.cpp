/*
 * Feeds scripted keys to the console and collects the rows that scroll away, so a test can run a
 * dialogue without a terminal. Keys leave the queue in the order they were queued; the free
 * functions read the current console screen directly and need no backend object.
 */
#include "console/TestBackend.h"

#include "console/Console.h"

namespace kalvor {

void TestBackend::Type(std::string_view text)
{
    for (const char c : text) {
        keys_.emplace_back(c == '\n' ? std::string(kKeyEnter) : std::string(1, c));
    }
}

void TestBackend::PressKey(std::string key)
{
    keys_.push_back(std::move(key));
}

void TestBackend::SetFromKeyboard(bool fromKeyboard)
{
    fromKeyboard_ = fromKeyboard;
}

bool TestBackend::KeysFromKeyboard() const
{
    return fromKeyboard_;
}

std::string TestBackend::WaitKey(const Screen&)
{
    if (keys_.empty()) {
        // A script that runs out of keys ends the dialogue by exception instead of waiting for
        // ever.
        throw EndOfInput();
    }
    std::string key = std::move(keys_.front());
    keys_.pop_front();
    return key;
}

void TestBackend::RowLeft(const ScreenRow& row)
{
    // Converted to text at once, so later changes to the row do not alter the record.
    departed_.push_back(RowToUtf8(row));
}

void TestBackend::Finish(const Screen&) {}

std::size_t TestBackend::KeysLeft() const
{
    return keys_.size();
}

const std::vector<std::string>& TestBackend::DepartedRows() const
{
    return departed_;
}

std::string ScreenRowText(int row)
{
    return RowToUtf8(ScreenRowAt(ConsoleScreen(), row));
}

std::string ScreenRowBytes(int row)
{
    // Raw bytes without UTF-8 conversion, so one byte stands for one column.
    const RowBytes& characters = ScreenRowAt(ConsoleScreen(), row).characters;
    return std::string(characters.begin(), characters.end());
}

int ScreenForeground(int row, int column)
{
    return ScreenCell(ConsoleScreen(), row, column).foreground;
}

int ScreenBackground(int row, int column)
{
    return ScreenCell(ConsoleScreen(), row, column).background;
}

} // namespace kalvor
