// CResultReceiverPage: a page for a screen under test to be opened over and to hand its result
// back to. It records every OnArgs it gets (the argument's class, or none, and its kind) and keeps
// a copy of the last result of the type the test asks for (a result struct in the kit's holder, or
// an argument class of the shell's); each OnArgs completes at once.
#pragma once

#include "screens/common/ResultArg.h"
#include "shell/Application.h"
#include "shell/ScreenManager.h"
#include "ui/NavArg.h"
#include "ui/Screen.h"

#include <memory>
#include <type_traits>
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

    // Keeps a copy of every result of the types T it gets (the last one).
    template <typename... T>
    void Keep()
    {
        m_copier = [](const CNavArg* argument) -> std::unique_ptr<CNavArg> {
            std::unique_ptr<CNavArg> copy;
            ((copy = copy != nullptr ? std::move(copy) : CopyIfOf<T>(argument)), ...);
            return copy;
        };
    }
    template <typename T>
    const T* GetKept() const
    {
        if (const auto* held = dynamic_cast<const CResultArg<T>*>(m_kept.get())) {
            return &held->m_result;
        }
        if constexpr (std::is_base_of_v<CNavArg, T>) {
            return dynamic_cast<const T*>(m_kept.get());
        } else {
            return nullptr;
        }
    }
    // Whether an argument of the class carries a T: the result in the kit's holder, or the class.
    template <typename T>
    static bool Carries(const std::type_info& argumentClass)
    {
        return argumentClass == typeid(CResultArg<T>) || argumentClass == typeid(T);
    }
    const std::vector<SReceived>& GetReceived() const { return m_received; }
    // The last OnArgs, or none.
    const SReceived* GetLast() const { return m_received.empty() ? nullptr : &m_received.back(); }

private:
    // A copy of the argument when it carries a T, else null.
    template <typename T>
    static std::unique_ptr<CNavArg> CopyIfOf(const CNavArg* argument)
    {
        if (const auto* held = dynamic_cast<const CResultArg<T>*>(argument)) {
            return std::make_unique<CResultArg<T>>(*held);
        }
        if constexpr (std::is_base_of_v<CNavArg, T>) {
            if (const auto* typed = dynamic_cast<const T*>(argument)) {
                return std::make_unique<T>(*typed);
            }
        }
        return nullptr;
    }

    std::vector<SReceived> m_received;
    // Copies an argument of the kept class; null for any other.
    std::unique_ptr<CNavArg> (*m_copier)(const CNavArg* argument) = nullptr;
    std::unique_ptr<CNavArg> m_kept;
};
