#include <utility>

#include "console/Console.h"
#include "console/ConsoleState.h"

namespace kalvor {

namespace {

// Shows nothing and has no keys.
class ScratchBackend : public ConsoleBackend {
public:
    std::string WaitKey(const Screen&) override { throw EndOfInput(); }
    void RowLeft(const ScreenRow&) override {}
    void Finish(const Screen&) override {}
};

} // namespace

void ConsoleRunAside(const std::function<void()>& work)
{
    ConsoleDevice& console = TheConsole();
    ScratchBackend scratch;
    Screen screen;
    std::swap(console.screen, screen);
    ConsoleBackend* const backend = std::exchange(console.backend, &scratch);
    const auto restore = [&] {
        std::swap(console.screen, screen);
        console.backend = backend;
    };
    try {
        work();
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

} // namespace kalvor
