#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "console/Screen.h"

namespace kalvor {

// Raised by a key wait when no more input will ever come (the end of a pipe,
// the end of a test's keys, a closed terminal). The program then ends as after
// an exit command.
struct EndOfInput : std::runtime_error {
    EndOfInput() : std::runtime_error("end of input") {}
};

// What shows the screen model and supplies keys: the terminal, the pipe, or a
// test. This is the one place where behaviour is substituted.
class ConsoleBackend {
public:
    virtual ~ConsoleBackend() = default;

    // Waits for the next key and returns it: one character, or two for keys
    // that report two (a zero byte and a scan code, for cursor and function
    // keys). Enter is "\r". Throws EndOfInput when input has run out.
    // The backend may show the screen before it waits.
    virtual std::string WaitKey(const Screen& screen) = 0;

    // Keys that are already at hand and each a typed character: up to `most`
    // of them at once, taken as if waited for one by one, in a view that
    // lasts until the next call. A backend whose keys come in bulk offers
    // them so; the others give none and are asked key by key.
    virtual std::string_view TakeTypedRun(std::size_t /*most*/) { return {}; }

    // The typed line is full. A backend whose keys come in lines drops the
    // rest of the current one, up to its Enter.
    virtual void DropRestOfLine() {}

    // True when the keys are typed at a keyboard: the line read then also acts
    // on Tab and the Ctrl keys, and keeps a history. A pipe's bytes are text
    // (a tab or a control byte in it is no editing key), so it gives false.
    virtual bool KeysFromKeyboard() const { return false; }

    // False when the backend shows no colours, nor reads them from the
    // screen: the screen then need not keep them.
    virtual bool ShowsColors() const { return true; }

    // A row that has left the scrolling area.
    virtual void RowLeft(const ScreenRow& row) = 0;

    // The program ends; the final screen is as given.
    virtual void Finish(const Screen& screen) = 0;
};

} // namespace kalvor
