#include "console/PipeBackend.h"

namespace kalvor {

std::string PipeBackend::WaitKey(const Screen&)
{
    throw EndOfInput();
}

void PipeBackend::RowLeft(const ScreenRow&) {}

void PipeBackend::Finish(const Screen&) {}

} // namespace kalvor
