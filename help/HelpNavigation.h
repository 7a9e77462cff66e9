#pragma once

#include <string>

namespace kalvor {

// The chain of help pages: 1 description, 2 to 4 the units catalog, 5 to 7
// the pseudo units, 8 prefixes, 9 illustrations, 10 to 14 definitions,
// 15 the title box and disclaimer; Enter on page 15 leads back to page 1.
inline constexpr int kHelpChainPages = 15;

// Runs the chain of help pages from the first page of subject 1 to 5 until
// the user leaves with a key other than Enter; sets repeatMark and leaves the
// cursor where the next prompt is to be drawn.
void ShowHelp(bool& repeatMark, int subject);

// Waits for one key, without echo; Enter is "\r".
std::string HelpKeyWait();

// Prints the prompt line of a chain page (no line break) and waits for a
// key. Enter gives true; any other key leaves help from that page and gives
// false.
bool HelpPause(bool& repeatMark, int page);

// The common exit of help: sets repeatMark and places the cursor for the
// page that was left, from the row of its prompt line.
void LeaveHelp(bool& repeatMark, int page);

} // namespace kalvor
