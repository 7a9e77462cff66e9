#pragma once

#include <string>

#include "console/ConsoleBackend.h"

namespace kalvor {

// Terminal mode: raw keys from the terminal, the screen drawn with ANSI
// control sequences at the top-left.
class TerminalBackend : public ConsoleBackend {
public:
    std::string WaitKey(const Screen& screen) override;
    void RowLeft(const ScreenRow& row) override;
    void Finish(const Screen& screen) override;
};

} // namespace kalvor
