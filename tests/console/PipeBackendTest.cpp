/*
 * Runs PipeBackend on temporary files: input bytes become keys, and rows that leave the screen,
 * followed by the final screen, become the transcript. KeysOf drives the backend alone to check
 * the decoding. ReadThroughThePipe and ReadKeyByKey take the same input through the console, once
 * from the pipe and once as single keys from TestBackend, and must agree on the lines and on the
 * transcript. Output from the pipe is compared only after ConsoleFinish, since the final screen is
 * not settled before that.
 */
#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "console/Console.h"
#include "console/Cp437.h"
#include "console/PipeBackend.h"
#include "console/TestBackend.h"

namespace kalvor {
namespace {

// A temporary file holding `content`, open for reading from its start.
struct TempFile {
    explicit TempFile(const std::string& content = {})
    {
        char name[] = "/tmp/kalvor-pipe-XXXXXX";
        fd = mkstemp(name);
        // The file lives on through its descriptor and disappears when that is closed, even if the
        // test ends early.
        unlink(name);
        EXPECT_EQ(write(fd, content.data(), content.size()), static_cast<ssize_t>(content.size()));
        // The write left the offset at the end, where a reader would find no input at all.
        lseek(fd, 0, SEEK_SET);
    }
    ~TempFile() { close(fd); }

    std::string Contents() const
    {
        std::string text;
        char chunk[4096];
        // The backend writes through this same descriptor, so the offset stands after its last
        // byte and has to go back first.
        lseek(fd, 0, SEEK_SET);
        for (ssize_t got; (got = read(fd, chunk, sizeof chunk)) > 0;) {
            text.append(chunk, static_cast<std::size_t>(got));
        }
        return text;
    }

    int fd = -1;
};

std::vector<std::string> KeysOf(const std::string& input)
{
    TempFile file(input);
    // Only keys are of interest here, so -1 stands in for an output descriptor.
    PipeBackend backend(file.fd, -1);
    const Screen screen;
    std::vector<std::string> keys;
    for (;;) {
        // The end of input arrives as an exception, not as a special key, so a NUL byte can still
        // be an ordinary key.
        try {
            keys.push_back(backend.WaitKey(screen));
        } catch (const EndOfInput&) {
            EXPECT_THROW(backend.WaitKey(screen), EndOfInput) << "input stays ended";
            return keys;
        }
    }
}

std::string Byte(int code)
{
    // The explicit length makes Byte(0) a string of one NUL, not an empty one.
    return std::string(1, static_cast<char>(code));
}

struct KeyCase {
    const char* name;
    std::string input;
    std::vector<std::string> keys;
};

TEST(PipeBackendKeys, EachInputGivesItsKeys)
{
    // A line feed is swallowed only directly after a carriage return: CR CR LF is a lone CR and a
    // CR LF pair, two Enters, while LF CR is two separate ends. Valid UTF-8 without a glyph gives
    // one FE key per character; invalid UTF-8 gives one key per byte. The input with a NUL states
    // its length of 4, as the literal would otherwise end at once.
    const std::vector<KeyCase> cases = {
        {"line feed is Enter", "ab\n", {"a", "b", "\r"}},
        {"CR LF is one Enter", "a\r\nb", {"a", "\r", "b"}},
        {"lone CR is Enter", "a\rb", {"a", "\r", "b"}},
        {"CR CR LF is two", "\r\r\n", {"\r", "\r"}},
        {"LF CR is two", "\n\r", {"\r", "\r"}},
        {"empty input", "", {}},
        {"NUL and control bytes", std::string("\0\x1b\b\x7f", 4), {Byte(0), "\x1b", "\b", "\x7f"}},
        {"two-byte glyph", "5°", {"5", Byte(0xF8)}},
        {"three-byte glyph", "│┘", {Byte(0xB3), Byte(0xD9)}},
        // The glyph of a control code would act as that key: its bytes are keys instead.
        {"glyph of a control code", "♪", {Byte(0xE2), Byte(0x99), Byte(0xAA)}},
        {"glyph of Escape", "←", {Byte(0xE2), Byte(0x86), Byte(0x90)}},
        // A character the console cannot show is one key, the ■ of code page 437 254.
        {"no glyph in the code page", "5€6", {"5", Byte(0xFE), "6"}},
        {"four-byte character", "中\xF0\x9F\x98\x80x", {Byte(0xFE), Byte(0xFE), "x"}},
        {"minus sign", "−5", {Byte(0xFE), "5"}},
        {"only such characters", "€", {Byte(0xFE)}},
        // clang-format off
        {"overlong form", "\xC0\xAF", {Byte(0xC0), Byte(0xAF)}},
        {"overlong three-byte form", "\xE0\x80\xAF", {Byte(0xE0), Byte(0x80), Byte(0xAF)}},
        {"surrogate", "\xED\xA0\x80", {Byte(0xED), Byte(0xA0), Byte(0x80)}},
        {"bad continuation", "\xE2\x94" "A", {Byte(0xE2), Byte(0x94), "A"}},
        {"sequence cut by the end", "\xE2\x94", {Byte(0xE2), Byte(0x94)}},
        {"lone continuation byte", "\x80" "x", {Byte(0x80), "x"}},
    };
    // clang-format on
    for (const KeyCase& c : cases) {
        EXPECT_EQ(KeysOf(c.input), c.keys) << c.name;
    }
}

TEST(PipeBackendKeys, SequencesSplitAcrossReadsStayWhole)
{
    // The backend reads in chunks of 64 KiB; these land on the chunk border.
    const std::string filler(64 * 1024 - 1, 'a');
    // The filler is 65535 bytes, so the first byte of ° ends one chunk and the second begins the
    // next. Both must still make one key, 65536 in all.
    const auto glyph = KeysOf(filler + "°");
    ASSERT_EQ(glyph.size(), filler.size() + 1);
    EXPECT_EQ(glyph.back(), Byte(0xF8));

    // Here the CR ends the chunk and the LF opens the next, so the backend must remember the CR
    // across reads or a second Enter would appear before z.
    const auto enter = KeysOf(filler + "\r\nz");
    ASSERT_EQ(enter.size(), filler.size() + 2);
    EXPECT_EQ(enter[filler.size()], "\r");
    EXPECT_EQ(enter.back(), "z");
}

TEST(PipeBackendKeys, RestOfAnOverLongLineIsDropped)
{
    // Escape and Backspace past the limit would otherwise edit the full line.
    TempFile input(std::string(260, 'k') + "\x1b\bzz\r\nnext\n");
    PipeBackend backend(input.fd, -1);
    ConsoleStart(backend);
    // Of the 260 letters 255 are returned. The other five, Escape, Backspace, zz and the CR LF are
    // all dropped, so the next read starts at "next".
    EXPECT_EQ(ConsoleReadLine(), std::string(255, 'k'));
    EXPECT_EQ(ConsoleReadLine(), "next");
    EXPECT_THROW(ConsoleWaitKey(), EndOfInput);
    ConsoleFinish();
}

// Where a read starts: written text and the cursor placed before it.
struct ReadCase {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*prepare)();
    std::string input;
};

// The lines read from the keys until they run out, then the transcript.
std::vector<std::string> ReadAll()
{
    // Declared outside the try block so that the lines read before the input ran out survive the
    // exception.
    std::vector<std::string> lines;
    try {
        for (;;) {
            lines.push_back(ConsoleReadLine());
        }
    } catch (const EndOfInput&) {
    }
    return lines;
}

std::vector<std::string> ReadThroughThePipe(const ReadCase& c)
{
    TempFile input(c.input);
    TempFile output;
    PipeBackend backend(input.fd, output.fd);
    ConsoleStart(backend);
    // Runs after ConsoleStart because it writes and moves the cursor on the started console, and
    // before the first read, whose starting place it sets.
    c.prepare();
    std::vector<std::string> result = ReadAll();
    ConsoleFinish();
    // The transcript goes in as the last element, so one comparison of vectors covers lines and
    // screen together.
    result.push_back(output.Contents());
    return result;
}

std::vector<std::string> ReadKeyByKey(const ReadCase& c)
{
    TestBackend backend;
    // The keys come from the same decoder as on the pipe side, so a difference in the results
    // points to the handling of runs and not to the decoding.
    for (const std::string& key : KeysOf(c.input)) {
        backend.PressKey(key);
    }
    ConsoleStart(backend);
    c.prepare();
    std::vector<std::string> result = ReadAll();
    // Built in the form of the pipe's transcript: departed rows first, then all rows of the
    // screen, each with a line feed. The screen is read before ConsoleFinish.
    std::string transcript;
    for (const std::string& row : backend.DepartedRows()) {
        transcript += row + "\n";
    }
    for (int row = 1; row <= kScreenRows; ++row) {
        transcript += ScreenRowText(row) + "\n";
    }
    ConsoleFinish();
    result.push_back(transcript);
    return result;
}

TEST(PipeBackendKeys, TypedCharactersTakenInRunsEditAsKeyByKey)
{
    // The lengths are chosen to cross row ends. From column 40 of row 23, 200 letters fill 41
    // columns, then 80, then 79, which makes three rows and forces scrolling.
    const std::vector<ReadCase> cases = {
        {"plain line", [] {}, "62 MILES PER HOUR\n"},
        {"runs past row 24", [] { ConsoleLocate(24, 70); }, std::string(15, 'a') + "\n"},
        {"three rows from row 23", [] { ConsoleLocate(23, 40); }, std::string(200, 'w') + "\n"},
        {"typed on row 25",
         [] {
             // This text shows the scrolling: abc fills row 25 up to column 80, and d moves on to
             // row 24, pushing "above" up.
             ConsoleLocate(24, 1);
             ConsoleWrite("above");
             ConsoleLocate(25, 78);
         },
         "abcdef\bgh\n"},
        {"line break pending",
         [] {
             ConsoleLocate(3, 1);
             // Exactly 80 characters fill the row and leave its line break pending, so the typed x
             // lands on row 4.
             ConsoleWrite(std::string(80, 'p'));
         },
         "xy\n"},
        {"glyphs between runs", [] { ConsoleLocate(10, 75); }, "5°C or 41°F\n"},
        {"escape and backspace", [] {}, "abc\x1bxy\b\bz\n\x1b"},
        {"longer than a line may be", [] {}, std::string(300, 'k') + "\nnext\n"},
        {"no Enter at the end", [] {}, "cut off"},
    };
    for (const ReadCase& c : cases) {
        EXPECT_EQ(ReadThroughThePipe(c), ReadKeyByKey(c)) << c.name;
    }
}

TEST(PipeBackendTranscript, DepartedRowsThenTheFinalScreen)
{
    TempFile output;
    TempFile input;
    PipeBackend backend(input.fd, output.fd);
    ConsoleStart(backend);
    ConsoleWriteLine("first   ");
    ConsoleLocate(25, 1);
    // The console holds code page 437, so the text is converted on the way in; the transcript
    // gives it back as UTF-8.
    ConsoleWrite(Cp437FromUtf8("status ◄─┘"));
    // Row 25 is not cleared, which is why the status text appears once, at the very end.
    ConsoleClear();
    ConsoleWriteLine("after");
    for (int i = 0; i < 24; ++i) {
        ConsoleWriteLine("s" + std::to_string(i));
    }
    ConsoleFinish();

    // The clear wipes rows 1 to 24, blank ones included. The line breaks after
    // s22 and s23 scroll "after" and "s0" off; the final screen carries on from there.
    std::string expected = "first\n" + std::string(23, '\n') + "after\n";
    for (int i = 0; i < 24; ++i) {
        expected += "s" + std::to_string(i) + "\n";
    }
    // s0 is the last departed row and s1 to s23 fill rows 1 to 23. The empty line is row 24, where
    // the cursor waits, and the status is row 25.
    expected += "\nstatus ◄─┘\n";
    EXPECT_EQ(output.Contents(), expected);
}

} // namespace
} // namespace kalvor
