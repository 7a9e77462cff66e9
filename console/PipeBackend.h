#pragma once

#include <string>

#include "console/ConsoleBackend.h"

namespace kalvor {

// Pipe mode: keys from standard input, nothing drawn while the program runs,
// and at the end the transcript on standard output.
class PipeBackend : public ConsoleBackend {
public:
    std::string WaitKey(const Screen& screen) override;
    void RowLeft(const ScreenRow& row) override;
    void Finish(const Screen& screen) override;

private:
    std::string transcript_;
};

} // namespace kalvor
