// CResultReceiverPage: a page for a screen under test to be opened over and to hand its result
// back to. It records every OnArgs it gets (the argument's class, or none, and its kind) and keeps
// a copy of the last argument of the class the test asks for; each OnArgs completes at once.
#pragma once

#include "screens/common/PlaceholderScreen.h"
#include "shell/Application.h"
#include "shell/ScreenManager.h"
#include "ui/Screen.h"

#include <memory>
#include <typeinfo>
#include <vector>

class CResultReceiverPage : public CScreen
{
public:
    struct SReceived
    {
        const std::type_info* argumentClass; // null: no argument
        int kind;
    };

    void OnArgs(CNavArg* argument) override
    {
        m_received.push_back(
            {argument != nullptr ? &typeid(*argument) : nullptr, argument != nullptr ? argument->m_kind : 0});
        if (argument != nullptr && m_copier != nullptr) {
            if (std::unique_ptr<CNavArg> copy = m_copier(argument)) {
                m_kept = std::move(copy);
            }
        }
        GetScreenManager()->CompleteTransition();
    }

    // Keeps a copy of every argument of class T it gets (the last one).
    template <typename T>
    void Keep()
    {
        m_copier = &CopyArgumentOf<T>;
    }
    template <typename T>
    const T* GetKept() const
    {
        return dynamic_cast<const T*>(m_kept.get());
    }
    const std::vector<SReceived>& GetReceived() const { return m_received; }
    // The last OnArgs, or none.
    const SReceived* GetLast() const { return m_received.empty() ? nullptr : &m_received.back(); }

private:
    std::vector<SReceived> m_received;
    CPlaceholderScreen::ArgumentCopier m_copier = nullptr;
    std::unique_ptr<CNavArg> m_kept;
};
