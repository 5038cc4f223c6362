/*
 * Keeps the screen manager's headers out of the CTypedScreen template, whose requests pass through
 * here.
 */
#include "screens/common/TypedScreen.h"

#include "shell/Application.h"
#include "shell/ScreenManager.h"

namespace typed_screen {

int GoBackWith(int depth, CNavArg* argument)
{
    return GetScreenManager()->GoBack(depth, argument);
}

int GoBackToRegisteredWith(int id, CNavArg* argument)
{
    return GetScreenManager()->GoBackToRegistered(id, argument);
}

int ReplaceTopWith(CPage* screen)
{
    // A null screen makes no request and gives 0; the argument is null because the screen already
    // holds its opening.
    return screen != nullptr ? GetScreenManager()->ReplaceTopScreen(screen, nullptr) : 0;
}

int OpenWith(CPage* screen)
{
    return screen != nullptr ? GetScreenManager()->OpenScreen(screen, nullptr) : 0;
}

} // namespace typed_screen
