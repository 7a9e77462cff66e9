#include "console/PipeBackend.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <optional>
#include <unistd.h>

#include "console/ByteWords.h"
#include "console/Console.h"
#include "console/Cp437.h"
#include "console/RowText.h"
#include "console/Utf8Keys.h"

namespace kalvor {

namespace {

// A long run fills both buffers, which then stay in memory; at 16 kB a
// write still carries the transcript of some 35 conversions, and the four
// times as many system calls cost no measurable time.
constexpr std::size_t kInputBufferSize = 16 * 1024;
constexpr std::size_t kOutputBufferSize = 16 * 1024;

// The key for a typed character without a code page 437 glyph: ■.
constexpr char kUnshownCharacter = '\xfe';

// A key that is a typed character as it stands: no line end, no control, and
// no part of a UTF-8 sequence.
bool IsPlainTypedByte(char byte)
{
    return byte >= ' ' && byte < '\x7f';
}

} // namespace

PipeBackend::PipeBackend(int inputFd, int outputFd)
    : inputFd_(inputFd), outputFd_(outputFd), input_(new char[kInputBufferSize]), output_(new char[kOutputBufferSize])
{
}

PipeBackend::~PipeBackend()
{
    // Writes rows still held when the session ends without Finish; after Finish the buffer is
    // empty and this does nothing.
    Flush();
}

bool PipeBackend::Buffer(std::size_t count)
{
    // Unread bytes move to the front before each read, so earlier views into the buffer go stale.
    // `count` must fit the buffer: with no space left, read would return 0 and be taken for the
    // end of input.
    while (inputEnd_ - inputNext_ < count && !inputEnded_) {
        std::copy(input_.get() + inputNext_, input_.get() + inputEnd_, input_.get());
        inputEnd_ -= inputNext_;
        inputNext_ = 0;
        const ssize_t got = read(inputFd_, input_.get() + inputEnd_, kInputBufferSize - inputEnd_);
        if (got > 0) {
            inputEnd_ += static_cast<std::size_t>(got);
        } else if (got == 0 || errno != EINTR) {
            inputEnded_ = true;
        }
    }
    return inputEnd_ - inputNext_ >= count;
}

std::string PipeBackend::WaitKey(const Screen&)
{
    if (!Buffer(1)) {
        throw EndOfInput();
    }
    const int length = Utf8SequenceLength(static_cast<std::uint8_t>(input_[inputNext_]));
    if (length != 0 && Buffer(static_cast<std::size_t>(length))) {
        const std::string_view sequence(input_.get() + inputNext_, static_cast<std::size_t>(length));
        if (const auto code = Cp437FromUtf8Sequence(sequence)) {
            inputNext_ += static_cast<std::size_t>(length);
            return std::string(1, static_cast<char>(*code));
        }
        // Malformed, or the glyph of a control code: its bytes are keys. A
        // character the console cannot show stays in the line as one key
        // that shows it is there and reads as no number and no unit: dropped,
        // the line would read as another (a MINUS SIGN would leave 5 of -5).
        const std::optional<char32_t> character = Utf8SequenceCharacter(sequence);
        if (character && !UnicodeToCp437(*character)) {
            inputNext_ += static_cast<std::size_t>(length);
            return std::string(1, kUnshownCharacter);
        }
    }
    const char byte = input_[inputNext_++];
    if (byte == '\r' && Buffer(1) && input_[inputNext_] == '\n') {
        ++inputNext_;
    }
    if (byte == '\r' || byte == '\n') {
        return std::string(kKeyEnter);
    }
    return std::string(1, byte);
}

std::string_view PipeBackend::TakeTypedRun(std::size_t most)
{
    const std::size_t first = inputNext_;
    // Only bytes already buffered are offered, so this never waits and may return an empty run:
    // with `most` 10 and 6 unread, it stops after 6.
    const std::size_t stop = first + std::min(most, inputEnd_ - first);
    while (inputNext_ + kWordBytes <= stop && AllPlainAscii(LoadWord(input_.get() + inputNext_))) {
        inputNext_ += kWordBytes;
    }
    while (inputNext_ < stop && IsPlainTypedByte(input_[inputNext_])) {
        ++inputNext_;
    }
    return std::string_view(input_.get() + first, inputNext_ - first);
}

void PipeBackend::DropRestOfLine()
{
    // The line end itself stays unread, so the next WaitKey returns it as Enter.
    while (Buffer(1) && input_[inputNext_] != '\n' && input_[inputNext_] != '\r') {
        ++inputNext_;
    }
}

void PipeBackend::AddLine(const ScreenRow& row)
{
    if (kOutputBufferSize - outputUsed_ < kRowUtf8Room + 1) {
        Flush();
    }
    char* end = WriteRowUtf8(row, output_.get() + outputUsed_, rowLines_);
    *end++ = '\n';
    outputUsed_ = static_cast<std::size_t>(end - output_.get());
}

void PipeBackend::RowLeft(const ScreenRow& row)
{
    AddLine(row);
}

void PipeBackend::Finish(const Screen& screen)
{
    for (int row = 1; row <= kScreenRows; ++row) {
        AddLine(ScreenRowAt(screen, row));
    }
    Flush();
}

void PipeBackend::Flush()
{
    std::size_t done = 0;
    while (done < outputUsed_ && !outputBroken_) {
        const ssize_t wrote = write(outputFd_, output_.get() + done, outputUsed_ - done);
        if (wrote > 0) {
            done += static_cast<std::size_t>(wrote);
        } else if (wrote < 0 && errno != EINTR) {
            // Nobody reads the transcript any more; the session still ends normally.
            outputBroken_ = true;
        }
    }
    // Reset even when the output is broken: unwritten rows are dropped, and AddLine can go on
    // filling the buffer from its start.
    outputUsed_ = 0;
}

} // namespace kalvor
