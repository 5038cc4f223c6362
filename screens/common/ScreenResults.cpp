#include "screens/common/ScreenResults.h"

#include "shell/Application.h"
#include "shell/ScreenManager.h"
#include "ui/NavArg.h"

bool CScreenResults::Deliver(const CNavArg* argument)
{
    // Taken out first: the function may wait again for a child it opens.
    const TTaker awaited = std::exchange(m_awaited, nullptr);
    if (awaited && argument != nullptr && awaited(argument)) {
        return true;
    }
    if (argument == nullptr) {
        return false;
    }
    for (const TTaker& take : m_returns) {
        if (take(argument)) {
            return true;
        }
    }
    return false;
}

int CScreenResults::OpenChild(CPage* child, CNavArg* argument)
{
    return GetScreenManager()->OpenScreen(child, argument);
}
