#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "console/ConsoleBackend.h"
#include "console/RowText.h"

namespace kalvor {

// Pipe mode: keys from standard input, nothing drawn while the program runs,
// and the transcript on standard output: every row that left the scrolling
// area, in order, then the 25 rows of the final screen, one UTF-8 line each.
// Departed rows are written out as they leave, so a long session keeps no
// more than a buffer of them.
class PipeBackend : public ConsoleBackend {
public:
    explicit PipeBackend(int inputFd = 0, int outputFd = 1);
    ~PipeBackend() override;

    // A line feed, a carriage return and line feed, or a lone carriage return
    // is one Enter; a UTF-8 character with a code page 437 glyph is one key of
    // that byte, and one without a glyph is no key; every other byte is one
    // key of its own value.
    std::string WaitKey(const Screen& screen) override;
    // The printable ASCII bytes that stand next in the input.
    std::string_view TakeTypedRun(std::size_t most) override;
    void DropRestOfLine() override;
    // The transcript is text only.
    bool ShowsColors() const override { return false; }
    void RowLeft(const ScreenRow& row) override;
    void Finish(const Screen& screen) override;

private:
    // Makes at least `count` unread bytes available; false when input ends first.
    bool Buffer(std::size_t count);
    void AddLine(const ScreenRow& row);
    void Flush();

    int inputFd_;
    int outputFd_;
    // The buffers are left uninitialised: a short session then touches only
    // the pages it fills.
    std::unique_ptr<char[]> input_; // unread keys from inputNext_ to inputEnd_
    std::size_t inputNext_ = 0;
    std::size_t inputEnd_ = 0;
    bool inputEnded_ = false;
    std::unique_ptr<char[]> output_; // the transcript not yet written, in its first outputUsed_ bytes
    std::size_t outputUsed_ = 0;
    bool outputBroken_ = false;
    RowUtf8Cache rowLines_;
};

} // namespace kalvor
