/*
 * Leaves the closing screen up, then unwinds to the ProgramExit handler in RunDialogue or
 * RunFirstCycle.
 */
#include "dialogue/ExitScreen.h"

#include "console/Console.h"
#include "format/CycleEnd.h"
#include "help/TitleScreens.h"

namespace kalvor {

void ExitProgram()
{
    ConsoleClear();
    ShowTitleAndDisclaimer();
    throw ProgramExit();
}

} // namespace kalvor
