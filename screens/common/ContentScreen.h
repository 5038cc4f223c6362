// CContentScreen: the frame of the member's content screens (the guestbook, the diary and album
// screens, the blog screens): whose page the screen shows and whether it is the member's own, the
// four tabs at their foot, the options menu the fourth tab opens, the screen's own message boxes,
// and the failure rows of their calls.
//
// Each screen gives its own: the tabs' actions and the tab shown selected, the logout's words, and
// where its menu's entries come from and where the menu opens. The one menu lists the screen's
// entries, then the owner's boards, then the closing entries; a blog screen's menu lists the
// blog's fetched menus in the owner's boards' place (its menu source, CBlogContentScreen).
//
// The boxes a content screen shows each answer through their own function, so none takes another
// one's answer: the logout's questions are the kit's (Logout.h); a failed call's box is its
// table's (the failure of the opening call goes back, kContentOpeningFailure); the screen's own
// questions and notices are shown with m_box (ScreenBox.h), whose functions are called only while
// the screen exists.
//
// The tab bar (AddContentTabBar) calls OnContentTab with the tab tapped.
#pragma once

#include "screens/common/AnswerPolicy.h"
#include "screens/common/KitOpenings.h"
#include "screens/common/MemberTabBar.h"
#include "screens/common/OptionsMenu.h"
#include "screens/common/ScreenBox.h"
#include "shell/NavKinds.h"
#include "ui/Screen.h"

#include "platform/CString.h"

#include <span>
#include <variant>

class CControlList;
class CTabBar;

// The owner's boards a content screen's options menu offers.
enum class EOwnerBoard : unsigned char
{
    HomePage,  // the owner's main home: the blog home for a blog id, else the home page
    HomeOnly,  // the owner's home page, never the blog
    Album,     // the album list
    Diary,     // the diary list (mode 0)
    Contact,   // the screen's own (OpenOwnerContact)
    Guestbook, // the home-page guestbook (all entries, not in delete mode)
};

// When an owner entry is in the menu.
enum class EEntryShown : unsigned char
{
    Always,
    OnOthersPages,      // not on the member's own page (IsOwnPage)
    OffMembersMainHome, // not when the owner id is the member's main home (IsMembersMainHome)
    OnOwnPage,          // only on the member's own page: an entry worded apart from its visitors' one
};

// One owner entry: its text follows two spaces and the owner word ("내" on the member's own page,
// else the owner's name) unless it stands alone; the kind is the board's own (the number of its
// screen's kind enum: the home page's EHomeKind for HomePage and HomeOnly), none for the contact.
// The kind an owner entry opens its board with, if it names one.
using TOwnerBoardKind =
    std::variant<std::monostate, EHomeKind, EGuestbookKind, EDiaryListKind, EAlbumListKind>;

struct SOwnerEntry
{
    EOwnerBoard board;
    const char16_t* text;
    EEntryShown shown = EEntryShown::Always;
    // The kind the board's screen is opened with, of that screen's own enum; none: the board's kind
    // for a screen opened from a content screen's menu.
    TOwnerBoardKind kind{};
    bool ownerWord = true;
    // The setting the argument's owner name is read from; null: the owner's name.
    const char16_t* nameSetting = nullptr;
    // The argument names the owner; else it carries the owner's id alone.
    bool handsName = true;
};

// The entries a content screen's options menu lists after the screen's own where they are not the
// owner's boards (a blog's fetched menus), each with its own function.
class IMenuEntrySource
{
public:
    virtual void AddMenuEntries(COptionsMenu& menu) = 0;

protected:
    IMenuEntrySource() = default;
    ~IMenuEntrySource() = default;
};

// Where a content screen's options menu opens, what its guide entry does and how its version
// entry reads.
struct SMenuPlacement
{
    int rowHeight = COptionsMenu::kRowHeight;
    int bottomGap = COptionsMenu::kBottomGap; // from the menu's bottom edge to the screen's bottom
    COptionsMenu::EGuideEntry guide = COptionsMenu::EGuideEntry::OpensGuide;
    const char16_t* versionText = COptionsMenu::kVersionText;
};

// The failure of the call that opens a content screen: the opening completes (the screen shows,
// empty), the service's description or the generic text is shown, and closing the box goes back
// to the screen below. A block notice opens the service-blocked screen over the screen instead.
inline constexpr SAnswerRow kContentOpeningFailure{.statuses = ANSWER_FAILED,
                                                   .step = EAnswerStep::Box,
                                                   .pending = EPending::Complete,
                                                   .text = kServiceUnavailableTwoLineText,
                                                   .close = EBoxClose::GoesBack};
// The failure of a later call (a write, a reply, a deletion) told with the generic text: a pending
// change ends (the screen below stays) and the screen stays as it was.
inline constexpr SAnswerRow kContentCallFailure{.statuses = ANSWER_FAILED,
                                                .step = EAnswerStep::Box,
                                                .text = kServiceUnavailableTwoLineText,
                                                .textChoice = EBoxText::RowText};

class CContentScreen : public CScreen, public IMemberTabHost
{
public:
    // The tabs a screen has unless it says otherwise (GetTabBar): the news; the member's own main
    // home on top (pressed on it); the friend list as the only screen (pressed on another member's
    // page); the options menu.
    static constexpr SMemberTabBar kTabs{
        .tabs = {{ETabAction::News},
                 {ETabAction::OwnMainHome, EHomeKind::FromContent, EBlogHomeKind::FromContent},
                 {.action = ETabAction::FriendList, .listKind = EIeumListKind::FromContent},
                 {ETabAction::ScreensOwn}},
        .ownHomePressedOnOwnPage = true,
        .friendsPressedOnOthersPage = true,
    };
    static constexpr int kMenuTab = 3;

    const CString& GetOwnerId() const { return m_ownerId; }
    const CString& GetOwnerName() const { return m_ownerName; }
    // The owner's home-page id, where the screen was told it (a blog's owner).
    const CString& GetOwnerHomeId() const { return m_ownerHomeId; }
    // The page is the member's own: the owner id is "TidOrivoMe" exactly.
    bool IsOwnPage() const;
    // The menu as it was last shown (the screen's only options menu).
    COptionsMenu& GetOptionsMenu() { return m_menu; }
    // The tab the bar shows selected once built, and again when the screen is shown after its
    // options menu (which selects the menu's tab while it is open); -1: none, the bar shows the
    // pressed pictures its description asks for instead.
    virtual int GetSelectedTab() const { return -1; }

    void OnActivate(bool active) override;

protected:
    CContentScreen() = default;
    ~CContentScreen() override = default;

    void SetOwner(const CString& id, const CString& name);

    // The tab bar at the foot of the screen with the id (the bar belongs to the control list); a
    // tap on a tab reaches OnContentTab.
    CTabBar* AddContentTabBar(CControlList& controls, int id);
    // A tab was tapped: its action runs (RunContentTab), unless the screen does more first.
    virtual void OnContentTab(int tab) { RunContentTab(tab); }
    // What the tab does.
    void RunContentTab(int tab);
    // What each tab of the screen's bar does, and its pictures.
    virtual const SMemberTabBar& GetTabBar() const { return kTabs; }
    // The words of the logout the options menu asks.
    virtual const SLogoutTexts& GetLogoutTexts() const { return kMenuLogout; }
    // The menu's tab shows selected while the menu is open, and the selected tab comes back after.
    virtual bool SelectsMenuTab() const { return GetSelectedTab() >= 0; }

    // What the menu's tab opens: the frame's own menu unless the screen's menu has another source.
    virtual void OpenOptionsMenu() { ShowOptionsMenu(); }
    // The screen's own entries first, then the owner entries that apply (or the menu source's),
    // then the closing entries; the menu opens over the screen.
    void ShowOptionsMenu();
    // The entries after the screen's own come from the source (which outlives the screen's menu)
    // instead of the owner's boards.
    void SetMenuSource(IMenuEntrySource& source) { m_menuSource = &source; }
    virtual SMenuPlacement GetMenuPlacement() const { return {}; }
    // The screen's entries before the owner's boards, each with its function.
    virtual void AddLeadingMenuEntries(COptionsMenu& /*menu*/) {}
    virtual std::span<const SOwnerEntry> GetOwnerEntries() const { return {}; }
    // The rows the menu's height is planned for (the hidden entries among them): one per entry
    // unless the screen says otherwise.
    virtual int GetPlannedMenuRows() const { return m_menu.GetEntryCount(); }
    // The contact entry was chosen.
    virtual void OpenOwnerContact() {}
    // The album entry was chosen: the owner's album list, which hands this screen nothing back
    // unless the screen opens it for what it hands back.
    virtual void OpenOwnerAlbum(SAlbumListOpening album);

private:
    // The fourth tab: the options menu.
    void OnOwnTab(int tab) override;
    CTabBar* FindContentTabBar() const;
    CString GetOwnerWord() const;
    bool IsEntryShown(const SOwnerEntry& entry) const;
    void AddOwnerEntries();
    void OpenOwnerBoard(const SOwnerEntry& entry);
    // The board's kind for the entry: its own, else the one given (the board opened from a content
    // screen's menu).
    template <class EKind>
    static EKind BoardKind(const SOwnerEntry& entry, EKind fromContent)
    {
        const EKind* own = std::get_if<EKind>(&entry.kind);
        return own != nullptr ? *own : fromContent;
    }
    CString GetEntryOwnerName(const SOwnerEntry& entry) const;

protected:
    // Whose page the screen shows; the screens that take them from their opening set them there.
    CString m_ownerId;
    CString m_ownerName;
    CString m_ownerHomeId;
    // The screen's own questions and notices.
    CScreenBox m_box;

private:
    int m_tabBarId = -1;
    bool m_reselectTab = false; // the options menu selected its tab: the screen's tab comes back
    COptionsMenu m_menu;
    IMenuEntrySource* m_menuSource = nullptr; // not owned: a member of the screen; null: the owner's boards
};
