#pragma once

#include <string>
#include <string_view>

#include "console/ConsoleBackend.h"

namespace kalvor {

// Keys typed ahead of another backend's: they are taken first, exactly as if
// typed there, and then every wait goes to the other backend. The rows and
// the final screen go to it throughout. This answers the rate question of
// --rate in terminal and pipe mode.
class TypedAheadBackend : public ConsoleBackend {
public:
    // `keys` is code page 437, every byte one key; '\r' is Enter.
    TypedAheadBackend(ConsoleBackend& then, std::string keys);

    std::string WaitKey(const Screen& screen) override;
    std::string_view TakeTypedRun(std::size_t most) override;
    void DropRestOfLine() override;
    bool KeysFromKeyboard() const override;
    bool ShowsColors() const override;
    void RowLeft(const ScreenRow& row) override;
    void Finish(const Screen& screen) override;

private:
    ConsoleBackend& then_;
    std::string keys_;
    std::size_t next_ = 0;
};

} // namespace kalvor
