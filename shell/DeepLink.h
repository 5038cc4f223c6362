// CDeepLink: a deep link handed to the program by another program: "~~OVLINK", a two-character
// code and an argument whose values are separated by ";".
//   "01" member id              the member's home page (CHmydHomeArg, kind 92)
//   "02" owner id;folder;item   a photo (CBoardItemArg, kind 12)
//   "03" owner id;folder;item   a diary list (CBoardListArg, kind 35)
//   "04" blog owner id          a blog home (CBlogHomeArg, kind 54)
//   "05", "06" owner id;post    a blog post (CBlogPostArg, kind 54)
// Every value the code needs must be there and be an id (shell/LaunchText.h): a link with a
// value missing, or one that could change a request's path, opens nothing.
#pragma once

#include "shell/LaunchArgs.h"
#include "shell/LaunchScreen.h"

#include "platform/CString.h"
#include "platform/SimpleArray.h"

class CDeepLink
{
public:
    static constexpr int kPrefixLength = 8;
    static constexpr int kCodeLength = 2;

    // Whether the command line is a deep link at all (it begins with "~~OVLINK").
    static bool IsDeepLink(const CString& commandLine);
    // Whether the command line is a deep link that opens a screen: it parses, and its code and
    // values resolve. Any other deep link is refused whole.
    static bool OpensScreen(const CString& commandLine);

    // 1 when the line is a deep link that passes IsLaunchLine (shell/LaunchText.h): the code and the
    // argument are taken (a line too short for its code gives an empty code). Else 0, and the
    // link is empty.
    int Parse(const CString& line);

    // Fills the argument of the link's screen and names the screen; None for an unknown code or
    // a value missing or refused.
    CLaunchTarget Resolve(CLaunchArgs& args) const;

    const CString& GetCode() const { return m_code; }
    const CString& GetArgument() const { return m_argument; }
    const CSimpleArray<CString>& GetValues() const { return m_values; }
    // The first value (the member whose home page going back past the link's screen opens), or
    // an empty text when it is not an id.
    CString GetOwnerId() const;

private:
    bool HasIds(int count) const;

    CString m_code;
    CString m_argument;
    CSimpleArray<CString> m_values;
};

// The argument objects of deep links, one set for the run: a deep link's screen and the home
// factory (which may hold the home argument as its user value) keep using them after the start
// screen that filled them is gone.
CLaunchArgs& GetDeepLinkArgs();

// The start screen's routing of a deep link it took apart (code, and the argument after it):
// opens the link's screen as the only screen with the program-wide arguments. 0 when the code is
// empty; else 1, also when the code is unknown or a value is refused and nothing opens.
int OpenDeepLink(const CString& code, const CString& argument);
