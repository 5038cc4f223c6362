// IShownTextListener: told the text of every message box as it is shown (the questions and notices
// the member reads), for whoever watches the program from outside: the script runner of the
// whole-program tests lists them in its screen dumps. Nobody listens unless one is installed.
// UI thread only.
#pragma once

#include "platform/CString.h"

class IShownTextListener
{
public:
    IShownTextListener() = default;
    IShownTextListener(const IShownTextListener&) = delete;
    IShownTextListener& operator=(const IShownTextListener&) = delete;
    virtual ~IShownTextListener() = default;

    virtual void OnTextShown(const CString& text) = 0;
};

// The installed listener, or null.
IShownTextListener* GetShownTextListener();
// Null uninstalls. The listener must stay until it is uninstalled.
void SetShownTextListener(IShownTextListener* listener);
// Tells the installed listener, if any.
void ReportShownText(const CString& text);
