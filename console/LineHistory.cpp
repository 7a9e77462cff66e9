/*
 * Keeps a bounded list of typed lines and walks it by distance from the newest. The pointers
 * returned lead into the history or the walk, so they hold only until either changes.
 */
#include "console/LineHistory.h"

namespace kalvor {

bool HistoryAdd(LineHistory& history, std::string_view line)
{
    if (line.find_first_not_of(' ') == std::string_view::npos ||
        (!history.lines.empty() && history.lines.back() == line)) {
        return false;
    }
    if (history.lines.size() >= kHistoryLimit) {
        // Makes room for the new line: at 1000 lines one goes, leaving 999.
        history.lines.erase(history.lines.begin(),
                            history.lines.begin() +
                                static_cast<std::ptrdiff_t>(history.lines.size() - kHistoryLimit + 1));
    }
    history.lines.emplace_back(line);
    return true;
}

const std::string* HistoryOlder(const LineHistory& history, HistoryWalk& walk, const std::string& current)
{
    if (walk.back >= history.lines.size()) {
        return nullptr;
    }
    if (walk.back == 0) {
        walk.typed = current;
    }
    ++walk.back;
    // With 3 lines, a `back` of 1 gives index 2, the newest, and 3 gives index 0.
    return &history.lines[history.lines.size() - walk.back];
}

const std::string* HistoryNewer(const LineHistory& history, HistoryWalk& walk)
{
    if (walk.back == 0) {
        return nullptr;
    }
    --walk.back;
    return walk.back == 0 ? &walk.typed : &history.lines[history.lines.size() - walk.back];
}

} // namespace kalvor
