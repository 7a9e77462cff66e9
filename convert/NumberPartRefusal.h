#pragma once

namespace kalvor {

// The three lines for a number part that is 0, holds no number or cannot be
// read as one; sets repeatMark. The cycle then starts over at its header.
void RefuseNumberPart(bool& repeatMark);

} // namespace kalvor
