#pragma once

#include <string>

#include "console/Console.h"
#include "console/LineHistory.h"

namespace kalvor {

// The history of the two conversion prompts kept in a file between runs: one
// line per entry, oldest first, "what " or "to " and then the line as typed,
// in UTF-8. A line that is not of that form, longer than a typed line may be,
// or holding a character the console cannot show or a control code is skipped.

// Reads the file into the two histories (their last kHistoryLimit lines).
// True when the file may be written over: it was read whole, or there is none.
// Anything else (not a regular file, unreadable, too large) gives false.
bool HistoryFileRead(const std::string& path, LineHistory& what, LineHistory& to);

// Writes both histories whole to a temporary file beside `path`, readable and
// writable by its owner only, and renames it into place; a symbolic link
// under the name is followed. A failure leaves the file as it was and is not
// reported.
void HistoryFileWrite(const std::string& path, const LineHistory& what, const LineHistory& to);

// Takes out of the two histories the lines that `keeps` refuses.
void HistoryDropRefused(LineHistory& what, LineHistory& to, HistoryKeeps keeps);

// Writes the lines this program added since it last read or wrote the file
// (`addedWhat`, `addedTo`) after the file's lines as it stands now, so that
// what another program added meanwhile is kept; the two histories become
// what was written. A missing file gets the two histories as they are. Under
// a lock on the file `path` + ".lock" beside it, given up after a second
// (the merge goes on without it). Lines of the file that `keeps` (if any)
// refuses are left out. False when the file can no longer be read: then
// nothing is written.
bool HistoryFileMerge(const std::string& path, LineHistory& what, LineHistory& to, const LineHistory& addedWhat,
                      const LineHistory& addedTo, HistoryKeeps keeps = nullptr);

} // namespace kalvor
