// EndProgram: how a screen ends the program (the member declines to go on). The main window is
// destroyed, so the whole shutdown runs: "RunMobileOrivo" becomes "False", the settings are
// saved and the shell's singletons go, before the message loop ends. Never PostQuitMessage,
// which would end the loop with none of that.
#pragma once

#include "screens/common/ScreenBox.h"

void EndProgram();
// A box's answer that ends the program whatever it is (an answer row's closedAnyway).
void EndProgramOnClose(EBoxAnswer answer);
