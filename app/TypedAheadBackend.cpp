#include "app/TypedAheadBackend.h"

#include <algorithm>

namespace kalvor {

TypedAheadBackend::TypedAheadBackend(ConsoleBackend& then, std::string keys) : then_(then), keys_(std::move(keys)) {}

std::string TypedAheadBackend::WaitKey(const Screen& screen)
{
    if (next_ == keys_.size()) {
        return then_.WaitKey(screen);
    }
    return std::string(1, keys_[next_++]);
}

std::string_view TypedAheadBackend::TakeTypedRun(std::size_t most)
{
    if (next_ == keys_.size()) {
        return then_.TakeTypedRun(most);
    }
    // The typed characters up to the next Enter; the Enter itself is waited for.
    const std::size_t end = std::min({keys_.find('\r', next_), keys_.size(), next_ + most});
    const std::string_view run = std::string_view(keys_).substr(next_, end - next_);
    next_ = end;
    return run;
}

void TypedAheadBackend::DropRestOfLine()
{
    if (next_ == keys_.size()) {
        then_.DropRestOfLine();
        return;
    }
    next_ = std::min(keys_.find('\r', next_), keys_.size());
}

// The keys typed ahead are plain text and Enter, read alike either way.
bool TypedAheadBackend::KeysFromKeyboard() const
{
    return then_.KeysFromKeyboard();
}

bool TypedAheadBackend::ShowsColors() const
{
    return then_.ShowsColors();
}

void TypedAheadBackend::RowLeft(const ScreenRow& row)
{
    then_.RowLeft(row);
}

void TypedAheadBackend::Finish(const Screen& screen)
{
    then_.Finish(screen);
}

} // namespace kalvor
