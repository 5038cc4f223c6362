// CBlogMenuPickerScreen ("메뉴"): the menus of a blog, one touchable row for each board menu (the
// hidden menus and the guestbook get none); the menu chosen so far is shown pressed. It hands back
// an SBlogMenuPickerResult: the menu touched, or what its back button hands back (none, or for the
// photo list the blog's second menu as listed).
//
// The opening stays pending until the menus are shown; a failed menu list cancels it with the
// notice.
#pragma once

#include "screens/blog/BlogMenuPickerResult.h"
#include "screens/blog/BlogOpenings.h"
#include "screens/common/ScreenCalls.h"
#include "screens/common/TypedScreen.h"
#include "ui/ControlList.h"
#include "ui/Screen.h"

#include "service/api/BlogMenuListRequest.h"

#include "platform/CString.h"

#include <vector>

class CBlogMenuPickerScreen : public CTypedScreen<CScreen, SBlogMenuPickerOpening>
{
public:
    explicit CBlogMenuPickerScreen(SBlogMenuPickerOpening opening);
    ~CBlogMenuPickerScreen() override;

    void Release() override;

    int GetRowCount() const { return static_cast<int>(m_rowMenus.size()); }

protected:
    void OnOpening(const SBlogMenuPickerOpening& opening) override;
    void OnShownAgain() override;

private:
    void OnMenus();
    void BuildPage();
    void LeaveUnchosen();
    void ChooseMenu(std::size_t row);

    CString m_ownerId;
    CString m_currentMenuName;
    EBlogMenuPickerBack m_back = EBlogMenuPickerBack::NothingChosen;
    std::vector<CBlogMenuRecord> m_rowMenus; // the menu of each row, in row order
    CControlList m_controls;                 // owned: every control of the page
    CBlogMenuListRequest m_menuRequest;
    // After the requests: its destructor cancels a call still running.
    CScreenCalls<CBlogMenuPickerScreen> m_calls{*this};
};
