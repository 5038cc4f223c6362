// CPlaceholderScreen: stands in for a screen the program does not have yet. It names the screen
// (its Korean title and its class) under a title bar whose back button returns to the screen
// below. The screens it stands for are made in LaterScreens.h and listed in the README.
#pragma once

#include "ui/ControlList.h"
#include "ui/Screen.h"

#include "platform/CString.h"

class CPlaceholderScreen : public CScreen
{
public:
    static constexpr int kTitleBarId = 1;
    static constexpr int kNameLabelId = 2;

    CPlaceholderScreen(LPCWSTR className, LPCWSTR title);
    ~CPlaceholderScreen() override;

    void Release() override;
    void OnArgs(CNavArg* argument) override;
    void OnCommand(CControl* sender, int code, std::intptr_t a, std::intptr_t b) override;

    const CString& GetClassName() const { return m_className; }
    const CString& GetTitle() const { return m_title; }

private:
    CString m_className;
    CString m_title;
    CControlList m_controls; // owned: every control the screen made
};
