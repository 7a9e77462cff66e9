#include "console/TerminalBackend.h"

namespace kalvor {

std::string TerminalBackend::WaitKey(const Screen&)
{
    throw EndOfInput();
}

void TerminalBackend::RowLeft(const ScreenRow&) {}

void TerminalBackend::Finish(const Screen&) {}

} // namespace kalvor
