#pragma once

namespace kalvor {

// The title screen, rows 1 to 14, written from row 1; leaves the cursor in
// column 1 of row 15.
void ShowTitleScreen();

// Clears the scrolling area and shows the title box with the disclaimer;
// leaves the cursor in column 1 of row 20.
void ShowTitleAndDisclaimer();

} // namespace kalvor
