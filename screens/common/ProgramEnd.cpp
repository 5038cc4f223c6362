/*
 * Ends the program by destroying the main window, either directly or as the function that hears a
 * box's answer.
 */
#include "screens/common/ProgramEnd.h"

#include "screens/common/ScreenBox.h"
#include "shell/Application.h"

#include "platform/Window.h"

void EndProgram()
{
    HWND mainWindow = CApplication::GetInstance()->GetMainWindow();
    // The handle may be null or its window already gone, in which case the call does nothing.
    if (mainWindow != nullptr && IsWindow(mainWindow)) {
        DestroyWindow(mainWindow);
    }
}

void EndProgramOnClose(EBoxAnswer /*answer*/)
{
    EndProgram();
}
