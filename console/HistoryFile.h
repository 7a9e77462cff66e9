#pragma once

#include <string>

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

} // namespace kalvor
