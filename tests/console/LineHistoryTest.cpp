/*
 * Tests the line history in three layers: the list in memory with the walk through it, the file
 * that stores the lists of both prompts, and the console that loads that file and rewrites it as
 * lines are entered. In the file each line carries the tag of its prompt, `what` or `to`, and a
 * blank; all `what` lines come before the `to` lines. The file tests work in a fresh directory
 * each and compare whole contents, so order and line ends count. The console keeps a file only
 * when the keys come from a keyboard, which has to be set before ConsoleKeepHistory.
 */
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "console/Console.h"
#include "console/HistoryFile.h"
#include "console/LineHistory.h"
#include "support/ConsoleFixture.h"

namespace kalvor {
namespace {

TEST(LineHistory, KeepsLinesOnceAndNoBlankOnes)
{
    LineHistory history;
    EXPECT_TRUE(HistoryAdd(history, "62 MILES"));
    // The result says whether the list grew; the three true results here match the three entries
    // compared at the end.
    EXPECT_FALSE(HistoryAdd(history, "62 MILES"));
    EXPECT_FALSE(HistoryAdd(history, ""));
    EXPECT_FALSE(HistoryAdd(history, "   "));
    EXPECT_TRUE(HistoryAdd(history, "FEET"));
    EXPECT_TRUE(HistoryAdd(history, "62 MILES")); // not twice in a row: kept again
    EXPECT_EQ(history.lines, (std::vector<std::string>{"62 MILES", "FEET", "62 MILES"}));
}

TEST(LineHistory, KeepsTheNewest1000Lines)
{
    LineHistory history;
    // The numbers all differ, so none is refused as a repeat. Five more than the limit push out
    // the five oldest, 1 to 5, which leaves 6 at the front.
    for (int i = 1; i <= 1005; ++i) {
        HistoryAdd(history, std::to_string(i));
    }
    ASSERT_EQ(history.lines.size(), 1000u);
    EXPECT_EQ(history.lines.front(), "6");
    EXPECT_EQ(history.lines.back(), "1005");
}

TEST(LineHistory, WalkGoesBackAndReturnsToTheTypedLine)
{
    const LineHistory history{{"old", "new"}};
    // The position lives in the walk and the history is const, so walking cannot change the
    // entries. A fresh walk stands at the line being typed, with nothing newer.
    HistoryWalk walk;
    EXPECT_EQ(HistoryNewer(history, walk), nullptr);
    // The third argument is the text on the line at the time of the step. The first step back has
    // to save it, since it is in no entry and HistoryNewer must return it at the end.
    EXPECT_EQ(*HistoryOlder(history, walk, "typing"), "new");
    EXPECT_EQ(*HistoryOlder(history, walk, "new"), "old");
    // A refused step does not move the walk: the next step forward gives "new", the neighbour of
    // "old".
    EXPECT_EQ(HistoryOlder(history, walk, "old"), nullptr); // at the oldest
    EXPECT_EQ(*HistoryNewer(history, walk), "new");
    EXPECT_EQ(*HistoryNewer(history, walk), "typing");
    EXPECT_EQ(HistoryNewer(history, walk), nullptr);
}

// A private temporary directory for the files of one test.
class HistoryFileTest : public ConsoleFixture {
protected:
    void SetUp() override
    {
        ConsoleFixture::SetUp();
        // mkdtemp writes the final name over the X characters, so this must be a writable array
        // and not a pointer to a literal.
        char name[] = "/tmp/kalvor-history-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        directory = name;
        path = directory + "/history";
    }

    void TearDown() override
    {
        ConsoleFixture::TearDown();
        // Removes the whole tree, because tests leave a link or a lock file beside the history.
        // The quotes keep the path one word for the shell.
        std::system(("rm -rf '" + directory + "'").c_str());
    }

    // The stream is a temporary that closes at the end of the statement, so the text is on file
    // before the next call reads it. Old contents are truncated.
    void WriteFile(const std::string& text) const { std::ofstream(path, std::ios::binary) << text; }

    // A missing file reads as an empty string; tests that ask whether a file exists use access
    // instead.
    std::string ReadFile() const
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::string directory;
    std::string path;
};

// Lines are code page 437 in memory and UTF-8 in the file: byte F8 is written as ° and read back
// as F8. The literal is split before the C, which the hex escape would otherwise take as another
// digit.
TEST_F(HistoryFileTest, WrittenPrivateAndReadBack)
{
    // clang-format off
    const LineHistory what{{"62 MILES PER HOUR", "20 \xf8" "C"}}; // a degree sign
    const LineHistory to{{"KILOMETRES PER HOUR"}};
    // clang-format on
    HistoryFileWrite(path, what, to);
    EXPECT_EQ(ReadFile(), "what 62 MILES PER HOUR\nwhat 20 °C\nto KILOMETRES PER HOUR\n");
    struct stat status {};
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    // The mask removes the file type bits; 0600 leaves reading and writing to the owner alone.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    LineHistory whatRead;
    LineHistory toRead;
    EXPECT_TRUE(HistoryFileRead(path, whatRead, toRead));
    EXPECT_EQ(whatRead.lines, what.lines);
    EXPECT_EQ(toRead.lines, to.lines);
}

TEST_F(HistoryFileTest, ALinkUnderTheNameStaysALink)
{
    const std::string link = directory + "/link";
    ASSERT_EQ(symlink(path.c_str(), link.c_str()), 0);
    WriteFile("what 1 FOOT\n");
    HistoryFileWrite(link, LineHistory{{"2 FEET"}}, LineHistory{});
    struct stat status {};
    // lstat looks at the link itself, where stat would follow it and report the regular file
    // behind it.
    ASSERT_EQ(lstat(link.c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode));
    EXPECT_EQ(ReadFile(), "what 2 FEET\n");
}

TEST_F(HistoryFileTest, LinesThatCouldNotHaveBeenTypedAreSkipped)
{
    // clang-format off
    WriteFile("what 1 FOOT\n"
              "garbage\n"
              "what\n"
              "to  YARDS\n"                       // one blank is the separator, the next is typed
              "what 2 FEET\r\n"                   // a control code
              "what 3 \xe2\x82\xac\n"             // the euro sign: no glyph
              "what 4 \xc3\n"                     // cut-off UTF-8
              "to " + std::string(255, 'M') + "\n" // the longest line
              + "to " + std::string(256, 'M') + "\n"
              "what 5 FEET");                     // the last line without its line feed
    // clang-format on
    LineHistory what;
    LineHistory to;
    // Bad lines are dropped one by one and do not make the read fail, so good lines after them
    // still count.
    EXPECT_TRUE(HistoryFileRead(path, what, to));
    EXPECT_EQ(what.lines, (std::vector<std::string>{"1 FOOT", "5 FEET"}));
    EXPECT_EQ(to.lines, (std::vector<std::string>{" YARDS", std::string(255, 'M')}));
}

TEST_F(HistoryFileTest, OnlyTheNewest1000LinesOfEachPromptAreRead)
{
    std::string text;
    // The prompts alternate, 1200 lines each. The limit applies to each list apart, so the first
    // 200 of each go and `what` starts at 201; one limit for both would leave only 500 of each.
    for (int i = 1; i <= 1200; ++i) {
        text += "what " + std::to_string(i) + " FEET\nto M" + std::to_string(i) + "\n";
    }
    WriteFile(text);
    LineHistory what;
    LineHistory to;
    EXPECT_TRUE(HistoryFileRead(path, what, to));
    ASSERT_EQ(what.lines.size(), 1000u);
    EXPECT_EQ(what.lines.front(), "201 FEET");
    EXPECT_EQ(to.lines.back(), "M1200");
}

TEST_F(HistoryFileTest, AFileThatCannotBeUsedIsNeitherReadNorWrittenOver)
{
    LineHistory what;
    LineHistory to;
    EXPECT_TRUE(HistoryFileRead(path, what, to)); // none yet: may be created
    // The result tells whether the path may be used as a history file, not whether lines were
    // found: a missing file gives true, a directory false.
    EXPECT_FALSE(HistoryFileRead(directory, what, to));
    HistoryFileWrite(directory, LineHistory{{"x"}}, to); // cannot replace a directory
    struct stat status {};
    ASSERT_EQ(stat(directory.c_str(), &status), 0);
    EXPECT_TRUE(S_ISDIR(status.st_mode));
    HistoryFileWrite(directory + "/missing/history", LineHistory{{"x"}}, to); // quietly nothing
    EXPECT_NE(access((directory + "/missing").c_str(), F_OK), 0);
    EXPECT_TRUE(what.lines.empty());
    // A file its owner may not read keeps its lines (the superuser reads it anyway).
    WriteFile("what 1 FOOT\n");
    ASSERT_EQ(chmod(path.c_str(), 0), 0);
    if (geteuid() != 0) {
        EXPECT_FALSE(HistoryFileRead(path, what, to));
    }
}

TEST_F(HistoryFileTest, AMergeKeepsWhatAnotherProgramWroteMeanwhile)
{
    // Both programs read the file with one line; each then adds its own.
    WriteFile("what 1 FOOT\n");
    LineHistory firstWhat;
    LineHistory firstTo;
    LineHistory secondWhat;
    LineHistory secondTo;
    ASSERT_TRUE(HistoryFileRead(path, firstWhat, firstTo));
    ASSERT_TRUE(HistoryFileRead(path, secondWhat, secondTo));
    firstWhat.lines.push_back("2 FEET");
    // The last two arguments are only the lines this run added. The merge joins them to what the
    // file holds now, so the second merge below, whose list never saw 2 FEET, does not erase it.
    EXPECT_TRUE(HistoryFileMerge(path, firstWhat, firstTo, LineHistory{{"2 FEET"}}, LineHistory{}));
    secondTo.lines.push_back("INCHES");
    EXPECT_TRUE(HistoryFileMerge(path, secondWhat, secondTo, LineHistory{}, LineHistory{{"INCHES"}}));
    EXPECT_EQ(ReadFile(), "what 1 FOOT\nwhat 2 FEET\nto INCHES\n");
    EXPECT_EQ(secondWhat.lines, (std::vector<std::string>{"1 FOOT", "2 FEET"})); // the other's line, for Up
    EXPECT_EQ(access((path + ".lock").c_str(), F_OK), 0);                        // the lock beside it
}

TEST_F(HistoryFileTest, AMergeIntoAMissingFileWritesTheHistoriesAndIntoAnUnusableOneNothing)
{
    LineHistory what{{"1 FOOT", "2 FEET"}};
    LineHistory to;
    // Only 2 FEET is passed as added, yet 1 FOOT is written too: without a file, the full lists
    // are the source.
    EXPECT_TRUE(HistoryFileMerge(path, what, to, LineHistory{{"2 FEET"}}, LineHistory{}));
    EXPECT_EQ(ReadFile(), "what 1 FOOT\nwhat 2 FEET\n"); // removed meanwhile: nothing of this run is lost
    EXPECT_FALSE(HistoryFileMerge(directory, what, to, LineHistory{{"2 FEET"}}, LineHistory{}));
    struct stat status {};
    ASSERT_EQ(stat(directory.c_str(), &status), 0);
    EXPECT_TRUE(S_ISDIR(status.st_mode));
}

TEST_F(HistoryFileTest, LinesRefusedByTheKeepTestAreNotKept)
{
    WriteFile("what /\nwhat 1 FOOT\n"); // as an earlier run wrote it
    backend.SetFromKeyboard(true);
    ConsoleKeepHistory(path.c_str());
    // The test is set after the file was loaded and still removes the / that came from it, as well
    // as the one typed next.
    ConsoleSetHistoryKeeps([](std::string_view line, LinePrompt) { return line != "/"; });
    backend.Type("/\n2 FEET\n");
    std::string line;
    ConsoleReadLineInto(line, LinePrompt::ConvertWhat);
    ConsoleReadLineInto(line, LinePrompt::ConvertWhat);
    EXPECT_EQ(ReadFile(), "what 1 FOOT\nwhat 2 FEET\n");
    // Two entries are left, so the first press gives 2 FEET, the second 1 FOOT, and the third has
    // nowhere to go.
    backend.PressKey(kKeyUp);
    backend.PressKey(kKeyUp);
    backend.PressKey(kKeyUp);
    backend.Type("\n");
    ConsoleReadLineInto(line, LinePrompt::ConvertWhat);
    EXPECT_EQ(line, "1 FOOT"); // the oldest: no exit line before it
    // Accepts every line again, so the filter does not carry over into tests that run later in the
    // same process.
    ConsoleSetHistoryKeeps([](std::string_view, LinePrompt) { return true; });
}

TEST_F(HistoryFileTest, KeptFromTheKeyboardOnly)
{
    const std::string other = directory + "/other";
    ConsoleKeepHistory(other.c_str()); // keys not from a keyboard: nothing kept
    backend.Type("1 FOOT\n");
    std::string line;
    ConsoleReadLineInto(line, LinePrompt::ConvertWhat);
    EXPECT_NE(access(other.c_str(), F_OK), 0);

    WriteFile("what 2 FEET\n");
    backend.SetFromKeyboard(true);
    ConsoleKeepHistory(path.c_str());
    backend.PressKey(kKeyUp);
    // The first line feed enters the recalled 2 FEET; YARDS and its line feed wait for the second
    // read.
    backend.Type("\nYARDS\n");
    ConsoleReadLineInto(line, LinePrompt::ConvertWhat);
    EXPECT_EQ(line, "2 FEET");
    EXPECT_EQ(ReadFile(), "what 2 FEET\n"); // a repeated line changes nothing
    ConsoleReadLineInto(line, LinePrompt::ConvertTo);
    EXPECT_EQ(ReadFile(), "what 2 FEET\nto YARDS\n"); // written as each line is kept
}

} // namespace
} // namespace kalvor
