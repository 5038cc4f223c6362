// CBlogMenuPickerScreen ("메뉴"): the menus of a blog, one touchable row for each board menu (the
// hidden menus and the guestbook get none); the menu chosen so far is shown pressed. Opened by
// the write screen without an argument, it hands back a CBlogMenuPickerResult: the menu touched,
// or nothing chosen (the back button). Opened with an argument of kind EBlogMenuPickerKind::HandBack,
// it hands back a CBlogMenuPickArg of kind EBlogThumbnailKind::MenuPicked instead.
//
// The opening stays pending until the menus are shown; a failed menu list cancels it with the
// notice.
#pragma once

#include "screens/blog/BlogMenuPickerResult.h"
#include "screens/common/ScreenCalls.h"
#include "screens/common/ScreenFactory.h"
#include "shell/BlogMenuPickArg.h"
#include "shell/NavKinds.h"
#include "ui/ControlList.h"
#include "ui/Screen.h"

#include "service/api/BlogMenuListRequest.h"

#include "platform/CString.h"

#include <vector>

class CBlogMenuPickerScreen : public CScreen
{
public:
    CBlogMenuPickerScreen(const CString& ownerId, const CString& currentMenuName);
    ~CBlogMenuPickerScreen() override;

    void Release() override;
    void OnArgs(CNavArg* argument) override;

    bool IsHandingBack() const { return m_argumentKind == NavKind(EBlogMenuPickerKind::HandBack); }
    int GetRowCount() const { return static_cast<int>(m_rowMenus.size()); }

private:
    void OnMenus();
    void BuildPage();
    void LeaveUnchosen();
    void ChooseMenu(std::size_t row);
    void HandBack(const CBlogMenuRecord* menu);

    CString m_ownerId;
    CString m_currentMenuName;
    int m_argumentKind = 0;
    std::vector<CBlogMenuRecord> m_rowMenus; // the menu of each row, in row order
    CBlogMenuPickerResult m_result;
    CBlogMenuPickArg m_pickArg;
    CControlList m_controls; // owned: every control of the page
    CBlogMenuListRequest m_menuRequest;
    // After the requests: its destructor cancels a call still running.
    CScreenCalls<CBlogMenuPickerScreen> m_calls{*this};
};
