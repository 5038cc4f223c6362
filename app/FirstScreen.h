// CFirstScreen: the screen the program opens at start-up and for every command line handed over,
// for as long as the program has no start screen (which decides between the login, the news and
// a deep link's target). It shows what it was opened with: the program's name, whether automatic
// login is on, and the command line. A notification line it hands to the notification launcher,
// which asks the member about it; a line the launcher refuses cancels the screen's opening.
#pragma once

#include "ui/ControlList.h"
#include "ui/Screen.h"

#include "platform/CString.h"

class CFirstScreen : public CScreen
{
public:
    CFirstScreen(int autoLogin, const CString& commandLine);
    ~CFirstScreen() override;

    void OnArgs(CNavArg* argument) override;
    void Release() override;
    void Paint(CDC* dc, const RECT* clip, int x, int y) override;

    int GetAutoLogin() const { return m_autoLogin; }
    const CString& GetCommandLine() const { return m_commandLine; }

private:
    const int m_autoLogin;
    const CString m_commandLine;
    CControlList m_controls; // owned: every control the screen made
};
