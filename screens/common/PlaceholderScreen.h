// CPlaceholderScreen: stands in for a screen the program does not have yet. It names the screen
// (its Korean title and its class) under a title bar whose back button returns to the screen
// below, and it keeps what it was opened with: the argument's class and kind, and a copy of the
// argument when it is of the class the real screen takes, so that tests can check today what the
// real screen will be given. Its factory functions are in LaterScreens.cpp; the README lists them.
#pragma once

#include "ui/ControlList.h"
#include "ui/NavArg.h"
#include "ui/Screen.h"

#include "platform/CString.h"

#include <memory>
#include <typeinfo>

class CPlaceholderScreen : public CScreen
{
public:
    static constexpr int kTitleBarId = 1;
    static constexpr int kNameLabelId = 2;

    // Copies an argument of the class the real screen takes; null for any other.
    using ArgumentCopier = std::unique_ptr<CNavArg> (*)(const CNavArg* argument);

    // The detail, when given, is what the real screen is made with (a picture's path).
    CPlaceholderScreen(LPCWSTR className, LPCWSTR title, ArgumentCopier copier,
                       const CString& detail = CString());
    ~CPlaceholderScreen() override;

    void Release() override;
    void OnArgs(CNavArg* argument) override;
    void OnCommand(CControl* sender, int code, std::intptr_t a, std::intptr_t b) override;

    const CString& GetClassName() const { return m_className; }
    const CString& GetTitle() const { return m_title; }
    const CString& GetDetail() const { return m_detail; }
    // What the last OnArgs was given: its class (null for no argument), its kind and its copy.
    const std::type_info* GetArgumentClass() const { return m_argumentClass; }
    int GetArgumentKind() const { return m_argumentKind; }
    template <typename T>
    const T* GetArgument() const
    {
        return dynamic_cast<const T*>(m_argument.get());
    }

private:
    CString m_className;
    CString m_title;
    CString m_detail;
    ArgumentCopier m_copier;
    const std::type_info* m_argumentClass = nullptr;
    int m_argumentKind = 0;
    std::unique_ptr<CNavArg> m_argument;
    CControlList m_controls; // owned: every control the screen made
};

// The copier of arguments of class T.
template <typename T>
std::unique_ptr<CNavArg> CopyArgumentOf(const CNavArg* argument)
{
    const auto* typed = dynamic_cast<const T*>(argument);
    return typed != nullptr ? std::make_unique<T>(*typed) : nullptr;
}
