// The commands of a comments page (a photo's, a blog post's): the title bar, the header button
// that opens what the comments belong to, the page navigator, the tab bar and the comment and
// reply rows, each handed to the screen that shows the page.
#pragma once

#include <cstdint>

class CControl;
struct CPageChoice;

class ICommentsPageHost
{
public:
    virtual void OnTitleCommand(int code) = 0;
    // The header button: what the comments belong to.
    virtual void OpenCommentedItem() = 0;
    virtual void OpenPage(const CPageChoice* choice) = 0;
    virtual void RunCommentsTab(int tab) = 0;
    // A button of the comment row at the index (in the shown page's entries).
    virtual void OnCommentCommand(CControl* row, int code, int index) = 0;
    // A button of the reply row at the index.
    virtual void OnReplyCommand(int code, int index) = 0;

protected:
    ICommentsPageHost() = default;
    ~ICommentsPageHost() = default;
};

// The ids of the page's controls the commands come from.
struct SCommentsPageIds
{
    int titleBar;
    int headerButton;
    int navigator;
    int tabBar;
};

// Hands a command of the page to the screen; the title bar's count only from the bar the page
// shows (titleBar).
void RunCommentsPageCommand(ICommentsPageHost& host, const SCommentsPageIds& ids, const CControl* titleBar,
                            CControl* sender, int code, std::intptr_t a);
