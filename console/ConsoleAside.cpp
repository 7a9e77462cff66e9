/*
 * Runs work against a temporary screen and backend put into the shared console device, then puts
 * the real ones back. Code inside keeps calling the ordinary console functions. The line aids are
 * not swapped and stay shared.
 */
#include <utility>

#include "console/Console.h"
#include "console/ConsoleState.h"

namespace kalvor {

namespace {

// Shows nothing; has no keys, or Enter for every key wait.
class ScratchBackend : public ConsoleBackend {
public:
    explicit ScratchBackend(AsideKeys keys) : keys_(keys) {}
    std::string WaitKey(const Screen&) override
    {
        if (keys_ == AsideKeys::None) {
            throw EndOfInput();
        }
        return std::string(kKeyEnter);
    }
    void RowLeft(const ScreenRow&) override {}
    void Finish(const Screen&) override {}

private:
    AsideKeys keys_;
};

} // namespace

void ConsoleRunAside(const std::function<void()>& work, AsideKeys keys)
{
    ConsoleDevice& console = TheConsole();
    ScratchBackend scratch(keys);
    Screen screen;
    std::swap(console.screen, screen);
    // The old backend is kept in a local, so a nested call restores the outer scratch console.
    ConsoleBackend* const backend = std::exchange(console.backend, &scratch);
    const auto restore = [&] {
        std::swap(console.screen, screen);
        console.backend = backend;
    };
    try {
        work();
    } catch (...) {
        // Restores before rethrowing, so whoever catches it, EndOfInput included, already has the
        // real console.
        restore();
        throw;
    }
    restore();
}

} // namespace kalvor
