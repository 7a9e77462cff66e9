// Runs the whole program on the test backend with the fuzz input as its keys:
// start-up, cycles, help, the questions and the error trap. The end of the keys
// ends the program. An input whose first byte is 0xFF is typed at a keyboard
// (Tab, the Ctrl keys, the history and completion act); the others come as
// from a pipe. The screen at every key wait, every row that leaves it and
// the final screen must be free of bytes that a console would act on as controls.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "console/Console.h"
#include "console/TestBackend.h"
#include "dialogue/DialogueLoop.h"
#include "dialogue/DialogueState.h"
#include "format/CycleEnd.h"

namespace {

using namespace kalvor;

// clang-format off
__attribute__((no_sanitize("address", "undefined", "coverage")))
bool IsControlByte(std::uint8_t code)
{
    return code == 7 || (code >= 9 && code <= 13) || (code >= 27 && code <= 31);
}

// Runs at every key, so it is kept out of the instrumentation: it is the
// harness, not the program under test.
__attribute__((no_sanitize("address", "undefined", "coverage")))
void CheckRow(const ScreenRow& row, const char* where, int number)
{
    for (int column = 1; column <= kScreenColumns; ++column) {
        const std::uint8_t code = row.characters[column - 1];
        if (IsControlByte(code)) {
            std::fprintf(stderr, "control byte %d in %s row %d, column %d\n", code, where, number,
                         column);
            std::abort();
        }
    }
}

__attribute__((no_sanitize("address", "undefined", "coverage")))
void CheckScreen(const Screen& screen, const char* where)
{
    for (int row = 1; row <= kScreenRows; ++row) {
        CheckRow(ScreenRowAt(screen, row), where, row);
    }
}
// clang-format on

// The test backend, checking the screen whenever a terminal would draw it (at
// every key wait) and each row as it leaves, instead of keeping it.
class CheckingBackend : public TestBackend {
public:
    std::string WaitKey(const Screen& screen) override
    {
        CheckScreen(screen, "screen at a key wait,");
        return TestBackend::WaitKey(screen);
    }
    void RowLeft(const ScreenRow& row) override { CheckRow(row, "departed", ++departedRows_); }

private:
    int departedRows_ = 0;
};

// A zero byte and the byte after it are one two-character key (cursor and
// function keys), two zero bytes one zero key as a pipe may give it; a line
// feed is Enter; every other byte is one key.
void QueueKeys(CheckingBackend& backend, const std::uint8_t* data, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0 && i + 1 < size) {
            ++i;
            const char scanCode = static_cast<char>(data[i]);
            backend.PressKey(scanCode == 0 ? std::string(1, '\0') : std::string{'\0', scanCode});
        } else if (data[i] == '\n') {
            backend.Type("\n");
        } else {
            backend.PressKey(std::string(1, static_cast<char>(data[i])));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CheckingBackend backend;
    if (size > 0 && data[0] == 0xFF) {
        backend.SetFromKeyboard(true);
        ++data;
        --size;
    }
    QueueKeys(backend, data, size);
    ConsoleStart(backend);
    DialogueState state;
    try {
        RunDialogue(state);
    } catch (const EndOfInput&) {
    } catch (const ProgramExit&) {
    } catch (const std::exception& fault) {
        std::fprintf(stderr, "exception escaped the program: %s\n", fault.what());
        std::abort();
    }
    CheckScreen(ConsoleScreen(), "final screen,");
    ConsoleFinish();
    return 0;
}
