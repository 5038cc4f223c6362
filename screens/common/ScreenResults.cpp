/*
 * Routes what a child hands back: Deliver offers it to the awaited functions, then to the
 * receiver's, and drops a result nobody takes. OpenChild and ReplaceChild hand pages to the screen
 * manager for the header's templates, which cancel the wait on 0.
 */
#include "screens/common/ScreenResults.h"

#include "shell/Application.h"
#include "shell/ScreenManager.h"
#include "ui/NavArg.h"

#include "platform/CString.h"
#include "platform/DebugOutput.h"

bool CScreenResults::Deliver(CNavArg*& argument)
{
    // A copy: the function may wait for the next child it opens.
    const std::vector<TTaker> awaited = m_awaited;
    if (argument == nullptr) {
        return false;
    }
    for (const TTaker& take : awaited) {
        switch (take(argument)) {
        case ETaken::Taken:
            return true;
        case ETaken::AsLeft:
            argument = nullptr;
            return false;
        case ETaken::No:
            break;
        }
    }
    for (const TTaker& take : m_received) {
        if (take(argument) == ETaken::Taken) {
            return true;
        }
    }
    // An argument that is no result is left in place for the caller; only results are reported and
    // nulled.
    if (const auto* result = dynamic_cast<const CResultArgBase*>(argument)) {
        SayNotTaken(*result);
        argument = nullptr;
    }
    return false;
}

int CScreenResults::OpenChild(CPage* child)
{
    // A null page, as from an unregistered opening, counts as refused: 0 makes OpenForResult end
    // its wait.
    if (child == nullptr) {
        return 0;
    }
    return GetScreenManager()->OpenScreen(child, nullptr);
}

int CScreenResults::ReplaceChild(CPage* child)
{
    if (child == nullptr) {
        return 0;
    }
    return GetScreenManager()->ReplaceTopScreen(child, nullptr);
}

void CScreenResults::SayNotTaken(const CResultArgBase& result)
{
    CString line;
    line.Format(u"%S %S\n", kResultNotTakenLine,
                screen_registry::ReadableName(result.GetResultType()).c_str());
    OutputDebugStringW(line);
}
