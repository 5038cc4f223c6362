// CResultReceiverPage: a page for a screen under test to be opened over and to hand its result
// back to. It records every OnArgs it gets (the argument's class, or none, and its kind) and keeps
// a copy of the last argument of the class the test asks for; each OnArgs completes at once.
#pragma once

#include "shell/Application.h"
#include "shell/ScreenManager.h"
#include "ui/NavArg.h"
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
        m_copier = [](const CNavArg* argument) -> std::unique_ptr<CNavArg> {
            const auto* typed = dynamic_cast<const T*>(argument);
            return typed != nullptr ? std::make_unique<T>(*typed) : nullptr;
        };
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
    // Copies an argument of the kept class; null for any other.
    std::unique_ptr<CNavArg> (*m_copier)(const CNavArg* argument) = nullptr;
    std::unique_ptr<CNavArg> m_kept;
};
