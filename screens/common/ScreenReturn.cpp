/*
 * Forwards the holder's address unchanged, keeping the screen manager's headers out of the
 * CScreenReturn template.
 */
#include "screens/common/ScreenReturn.h"

#include "shell/Application.h"
#include "shell/ScreenManager.h"

int GoBackWithArg(int depth, CNavArg* argument)
{
    return GetScreenManager()->GoBack(depth, argument);
}

int GoBackToRegisteredWithArg(int id, CNavArg* argument)
{
    return GetScreenManager()->GoBackToRegistered(id, argument);
}
