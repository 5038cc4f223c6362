#include "screens/common/ScreenResults.h"

#include "shell/Application.h"
#include "shell/ScreenManager.h"
#include "ui/NavArg.h"

#include "platform/CString.h"
#include "platform/DebugOutput.h"

bool CScreenResults::Deliver(CNavArg*& argument)
{
    // Taken out first: the function may wait again for a child it opens.
    const std::vector<TTaker> awaited = std::exchange(m_awaited, {});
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
    for (const TTaker& take : m_returns) {
        if (take(argument) == ETaken::Taken) {
            return true;
        }
    }
    if (const auto* result = dynamic_cast<const CResultArgBase*>(argument)) {
        SayNotTaken(*result);
        argument = nullptr;
    }
    return false;
}

int CScreenResults::OpenChild(CPage* child)
{
    if (child == nullptr) {
        return 0;
    }
    return GetScreenManager()->OpenScreen(child, nullptr);
}

void CScreenResults::SayNotTaken(const CResultArgBase& result)
{
    CString line;
    line.Format(u"%S %S\n", kResultNotTakenLine,
                screen_registry::ReadableName(result.GetResultType()).c_str());
    OutputDebugStringW(line);
}
