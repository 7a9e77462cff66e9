/*
 * Keeps the two line histories in a text file, one tagged UTF-8 line for each entry. Reading takes
 * in the whole file first, then turns its lines back into code page 437 and drops those that do
 * not decode. Writing fills a temporary file and renames it over the target, so a reader finds the
 * old content or the new, not a part. A merge ties these together: under a lock file it reads the
 * file again, adds the new lines and writes the result.
 */
#include "console/HistoryFile.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "console/Console.h"
#include "console/Cp437.h"
#include "console/Utf8Keys.h"

namespace kalvor {

namespace {

// The blank belongs to the tag: "what 5 km" leaves "5 km". Neither tag starts with the other, so
// the order of the tests does not matter.
constexpr std::string_view kWhatTag = "what ";
constexpr std::string_view kToTag = "to ";

// Far more than two full histories of full lines take; a larger file is no history.
constexpr off_t kLargestFile = 4 * 1024 * 1024;

// The typed line of a file line, as code page 437, or false when it could
// not have been typed.
bool DecodeLine(std::string_view utf8, std::string& line)
{
    line.clear();
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<std::uint8_t>(utf8[i]);
        if (lead < 0x80) {
            // A carriage return is refused here too, so a line that ends in CR LF is dropped
            // whole.
            if (lead < 32 || lead == 127) {
                return false;
            }
            line += static_cast<char>(lead);
            ++i;
        } else {
            const auto length = static_cast<std::size_t>(Utf8SequenceLength(lead));
            // A length of 0 would leave i where it is and the loop without end; the second test
            // refuses a sequence cut off by the end of the line.
            if (length == 0 || i + length > utf8.size()) {
                return false;
            }
            const auto code = Cp437FromUtf8Sequence(utf8.substr(i, length));
            if (!code) {
                return false;
            }
            line += static_cast<char>(*code);
            i += length;
        }
        // The limit counts code page bytes, not the longer UTF-8; a line of exactly kMaxInputLine
        // passes.
        if (line.size() > kMaxInputLine) {
            return false;
        }
    }
    return true;
}

void AddFileLine(std::string_view fileLine, LineHistory& what, LineHistory& to, std::string& scratch)
{
    LineHistory* history = nullptr;
    if (fileLine.starts_with(kWhatTag)) {
        history = &what;
        fileLine.remove_prefix(kWhatTag.size());
    } else if (fileLine.starts_with(kToTag)) {
        history = &to;
        fileLine.remove_prefix(kToTag.size());
    } else {
        return;
    }
    if (DecodeLine(fileLine, scratch)) {
        HistoryAdd(*history, scratch);
    }
}

bool ReadWhole(int fd, std::string& text)
{
    char chunk[65536];
    for (;;) {
        const ssize_t got = read(fd, chunk, sizeof chunk);
        if (got == 0) {
            return true;
        }
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        text.append(chunk, static_cast<std::size_t>(got));
        // Checked again while reading, since the file can grow after its size was taken.
        if (text.size() > static_cast<std::size_t>(kLargestFile)) {
            return false;
        }
    }
}

void AppendEntries(std::string& out, std::string_view tag, const LineHistory& history)
{
    for (const std::string& line : history.lines) {
        out += tag;
        out += Cp437ToUtf8(line);
        out += '\n';
    }
}

// One write may take only a part of the bytes, so the loop goes on with the rest.
bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t wrote = write(fd, bytes.data(), bytes.size());
        if (wrote < 0 && errno == EINTR) {
            continue;
        }
        if (wrote <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(wrote));
    }
    return true;
}

// Missing and Unusable differ for the merge: a missing file may be created, an unusable one must
// not be overwritten.
enum class FileRead { Read, Missing, Unusable };

// Lines are added only once the whole text is in, so on Missing and Unusable both histories stay
// as they were.
FileRead ReadHistories(const std::string& path, LineHistory& what, LineHistory& to)
{
    // Non-blocking, so that a FIFO under the name cannot hold the start up.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        return errno == ENOENT ? FileRead::Missing : FileRead::Unusable;
    }
    struct stat status {};
    std::string text;
    const bool whole =
        fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size <= kLargestFile && ReadWhole(fd, text);
    close(fd);
    if (!whole) {
        return FileRead::Unusable;
    }
    std::string scratch;
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t end = rest.find('\n');
        // A last line without a newline counts too: end is npos, and substr takes all that
        // remains.
        AddFileLine(rest.substr(0, end), what, to, scratch);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    return FileRead::Read;
}

// The file a symbolic link under the name leads to, or the name.
std::string TargetOf(const std::string& path)
{
    // realpath fails while the file does not exist yet; the name itself then serves.
    std::string target = path;
    if (char* resolved = realpath(path.c_str(), nullptr)) {
        target = resolved;
        std::free(resolved);
    }
    return target;
}

// An exclusive lock on the lock file beside the history, held while the file
// descriptor is open; -1 when there is none to be had within a second.
int LockBeside(const std::string& target)
{
    // The lock needs a file of its own: the history file is replaced by each rename, and a lock on
    // it would stay with the old one.
    const int fd = open((target + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0) {
        return -1;
    }
    constexpr int kTries = 100;
    constexpr useconds_t kPause = 10000; // microseconds
    for (int i = 0; i < kTries; ++i) {
        if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
            return fd;
        }
        // Only a lock held elsewhere or a signal is worth another try; other errors end the wait.
        if (errno != EWOULDBLOCK && errno != EINTR) {
            break;
        }
        usleep(kPause);
    }
    close(fd);
    return -1;
}

} // namespace

// A missing file counts as success and adds nothing.
bool HistoryFileRead(const std::string& path, LineHistory& what, LineHistory& to)
{
    return ReadHistories(path, what, to) != FileRead::Unusable;
}

void HistoryFileWrite(const std::string& path, const LineHistory& what, const LineHistory& to)
{
    std::string out;
    AppendEntries(out, kWhatTag, what);
    AppendEntries(out, kToTag, to);
    // A symbolic link under the name stays: the file it names is replaced.
    const std::string target = TargetOf(path);
    // Beside the target, because rename cannot cross file systems. mkstemp puts the final name
    // into this string.
    std::string temporary = target + ".XXXXXX";
    const int fd = mkstemp(temporary.data()); // created 0600
    if (fd < 0) {
        return;
    }
    const bool written = fchmod(fd, S_IRUSR | S_IWUSR) == 0 && WriteAll(fd, out);
    // close comes first so that it runs even after a failed write, and its own error counts as
    // one. Unless all steps succeed, the old file stays and the temporary one goes.
    if (close(fd) != 0 || !written || std::rename(temporary.c_str(), target.c_str()) != 0) {
        unlink(temporary.c_str());
    }
}

// Calls keeps for each line with the prompt of its history; keeps must not be null.
void HistoryDropRefused(LineHistory& what, LineHistory& to, HistoryKeeps keeps)
{
    std::erase_if(what.lines, [&](const std::string& line) { return !keeps(line, LinePrompt::ConvertWhat); });
    std::erase_if(to.lines, [&](const std::string& line) { return !keeps(line, LinePrompt::ConvertTo); });
}

bool HistoryFileMerge(const std::string& path, LineHistory& what, LineHistory& to, const LineHistory& addedWhat,
                      const LineHistory& addedTo, HistoryKeeps keeps)
{
    // The lock goes by the resolved name, so runs that reach one file through different links
    // share it.
    const int lock = LockBeside(TargetOf(path));
    LineHistory fileWhat;
    LineHistory fileTo;
    const FileRead read = ReadHistories(path, fileWhat, fileTo);
    if (read == FileRead::Read) {
        if (keeps != nullptr) {
            HistoryDropRefused(fileWhat, fileTo, keeps);
        }
        for (const std::string& line : addedWhat.lines) {
            HistoryAdd(fileWhat, line);
        }
        for (const std::string& line : addedTo.lines) {
            HistoryAdd(fileTo, line);
        }
        // The histories in memory are replaced, not joined: they end up with the file's kept lines
        // and the added ones.
        what = std::move(fileWhat);
        to = std::move(fileTo);
    }
    // With no file yet, what and to are written as they stand.
    if (read != FileRead::Unusable) {
        HistoryFileWrite(path, what, to);
    }
    if (lock >= 0) {
        // Closing releases the lock, so it must follow the write; otherwise another run could read
        // the file before the rename and lose these lines.
        close(lock);
    }
    return read != FileRead::Unusable;
}

} // namespace kalvor
