// CBlogOptionsMenu: where the options menu of the blog screens takes its entries from: the blog's
// menus, fetched anew each time the menu tab is pressed, whose answer opens the screen's menu
// (the content frame's, CContentScreen): the screen's own leading entries, then the owner's blog
// home (on another member's blog), one entry per menu the blog offers (its guestbook and its
// boards, never a hidden menu), the contact entry where the screen has one (the popup shows no
// row for it), then the closing entries every member screen shares.
//
// The blog screens' frame (CBlogContentScreen) embeds one; each screen describes its differences
// as data (SBlogMenuLook): whose blog counts as the member's own, the contact entry, the rows of a
// failed fetch and the logout's words, the rows' height and place, where the blog home opens and
// what the guide entry does. The menu's showing and the contact go back to the frame
// (IBlogMenuHost); the blog home and the menus open here.
#pragma once

#include "screens/common/ContentScreen.h"
#include "screens/common/Logout.h"
#include "screens/common/OptionsMenu.h"
#include "screens/common/ScreenCalls.h"

#include "service/api/BlogMenuListRequest.h"

#include "platform/CString.h"

// Which stored id the blog is the member's own by.
enum class EBlogOwnTest : unsigned char
{
    ByIdKind,  // "TidBlogMe" for a blog id, "TidOrivoMe" for a member id
    BlogIdOnly // "TidBlogMe" whatever the id
};

// The blog menus' logout: the long question titled "알림", Yes starts over at once.
inline constexpr SLogoutTexts kBlogMenuLogout{
    u"로그아웃하시겠습니까? 로그아웃하시면 자동로그인도 해제됩니다.", kNoticeTitle, false};

// A failed fetch of the menus: the screen's status handling, the menu stays closed.
inline constexpr SAnswerRow kBlogMenuFetchAnswers[] = {
    {.statuses = ANSWER_200, .step = EAnswerStep::Content},
    {.statuses = ANSWER_FAILED, .step = EAnswerStep::Box, .text = kServiceUnavailableText},
};

// How the blog home entry opens the owner's blog (or home page).
enum class EBlogHomeOpening : unsigned char
{
    OnlyScreen,   // as the only screen, told the owner's id
    OnTop,        // on top, so that back returns, told the owner's id
    OnTopWithName // on top, told the owner's id and name
};

struct SBlogMenuLook
{
    EBlogOwnTest ownTest = EBlogOwnTest::ByIdKind;
    bool contactEntry = false;                   // "  연락하기" after the menus, on another member's blog
    AnswerTable answers = kBlogMenuFetchAnswers; // of the menus' fetch; a constant
    const SLogoutTexts* logout = &kBlogMenuLogout; // not owned: a constant
    bool boardsOnly = false;                       // only the boards are listed (not the guestbook)
    int rowHeight = COptionsMenu::kRowHeight;
    int bottomGap = COptionsMenu::kBottomGap; // from the menu's bottom edge to the screen's bottom
    EBlogHomeOpening blogHome = EBlogHomeOpening::OnlyScreen;
    COptionsMenu::EGuideEntry guide = COptionsMenu::EGuideEntry::OpensGuide;
};

// Whether the blog (or page) of the owner id is the member's own, by the test given: the id
// compared exactly, letter case included.
bool IsOwnBlog(const CString& ownerId, EBlogOwnTest test);

class IBlogMenuHost
{
public:
    // The menus came: the screen's options menu opens, listing them.
    virtual void ShowBlogMenu() = 0;
    // The contact entry was chosen.
    virtual void OpenBlogContact() = 0;
    // The fetch answered that there is nothing (a 204 the screen's look hands on): nothing,
    // unless the screen says.
    virtual void OnBlogMenusEmpty() {}
    // The box of a failed fetch (a row of the look's that reports its closing) was closed.
    virtual void OnBlogMenuBoxClosed(EBoxAnswer /*answer*/) {}

protected:
    IBlogMenuHost() = default;
    ~IBlogMenuHost() = default;
};

class CBlogOptionsMenu : public IMenuEntrySource
{
public:
    static constexpr int kRequireHidden = 1;
    static constexpr int kRequireGuestbook = 2;

    CBlogOptionsMenu(IBlogMenuHost& host, const SBlogMenuLook& look);
    virtual ~CBlogOptionsMenu() = default;
    CBlogOptionsMenu(const CBlogOptionsMenu&) = delete;
    CBlogOptionsMenu& operator=(const CBlogOptionsMenu&) = delete;

    // The blog the menu is for, before it opens; the menus' entries are labelled with the name.
    void SetOwner(const CString& id, const CString& name, const CString& homeId);
    // Another label for the menus' entries on another member's blog, after SetOwner.
    void SetEntryLabel(const CString& label) { m_entryLabel = label; }
    // Fetches the menus; their answer opens the menu. False when the call was refused.
    bool Open();
    bool IsOwn() const { return IsOwnBlog(m_ownerId, m_look.ownTest); }

    const CBlogMenuListResult& GetMenus() { return m_request.GetMenus(); }

    // The entries after the screen's own, from the menus stored last.
    void AddMenuEntries(COptionsMenu& menu) override;

private:
    void OnMenusFetched(EAnswerStep step);
    void OnFetchBoxClosed(EBoxAnswer answer) { m_host.OnBlogMenuBoxClosed(answer); }
    void OpenBlogHome();
    void OpenMenu(int record);

    IBlogMenuHost& m_host;       // not owned: the screen that embeds the menu
    const SBlogMenuLook& m_look; // not owned: the screen's constant
    CString m_ownerId;
    CString m_ownerName;
    CString m_ownerHomeId;
    CString m_entryLabel;
    CBlogMenuListRequest m_request;
    // After the request: its destructor cancels a call still running.
    CScreenCalls<CBlogOptionsMenu> m_calls{*this};
};
