// EndProgram: how a screen ends the program (the member declines to go on). The main window is
// destroyed, so the whole shutdown runs: "RunMobileOrivo" becomes "False", the settings are
// saved and the shell's singletons go, before the message loop ends. Never PostQuitMessage,
// which would end the loop with none of that.
#pragma once

void EndProgram();
// A message box's close callback that ends the program (an answer row's closedAnyway).
void EndProgramOnClose(int result, void* user);
