// The content frame's one options menu: the screen's own entries, then the owner's boards or the
// entries of the source the screen names instead (a blog's fetched menus), then the closing
// entries; where the menu opens by the screen's placement; where each chosen entry goes.
#include "screens/common/kit/KitTest.h"

#include "screens/common/ContentScreen.h"
#include "shell/Application.h"
#include "shell/ScreenManager.h"
#include "ui/PopupMenu.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

namespace {

// Checks how a content screen fills its options menu and where a chosen entry lands. CFrameScreen
// gives its base its own entries, an owner table, a placement and, if the test has one, a source;
// ShowOptionsMenu gathers them and opens a popup as the top page. The tests then read and choose
// entries by index on the COptionsMenu, which runs the function given to Add. The functions added
// here hold a pointer to their screen or source, so both must live as long as their entries may be
// chosen.
class CSourceEntries final : public IMenuEntrySource
{
public:
    // The two values need only differ: they are noted when an entry is chosen and compared with
    // the list expected.
    static constexpr int kGuestbook = 1000;
    static constexpr int kBoard = 1100;

    void AddMenuEntries(COptionsMenu& menu) override
    {
        menu.Add(u"  주인  방명록", [this] { m_actions.push_back(kGuestbook); });
        menu.Add(u"  주인  일상", [this] { m_actions.push_back(kBoard); });
    }

    std::vector<int> m_actions;
};

// A content screen of the test's own: one entry of its own, one owner entry (the contact), and the
// source and placement the test gives.
class CFrameScreen final : public CContentScreen
{
public:
    CFrameScreen(CSourceEntries* source, SMenuPlacement placement) : m_placement(placement)
    {
        // Without a source SetMenuSource is not called, and the menu falls back to the owner's
        // entries.
        if (source != nullptr) {
            SetMenuSource(*source);
        }
        SetOwner(u"junho", u"이준호");
    }

    // There is nothing to load, so the change of screens is completed at once; this override has
    // to do it, as it stands in for the base's own handling.
    void OnArgs(CNavArg* /*argument*/) override { GetScreenManager()->CompleteTransition(); }
    using CContentScreen::ShowOptionsMenu;

    std::vector<int> m_ownActions;
    int m_contacts = 0;

private:
    // With ownerWord false the text enters the menu just as written here.
    static constexpr SOwnerEntry kOwnerEntries[] = {
        {.board = EOwnerBoard::Contact, .text = u"  연락처 저장", .ownerWord = false},
    };

    void AddLeadingMenuEntries(COptionsMenu& menu) override
    {
        menu.Add(u"  글 삭제", [this] { m_ownActions.push_back(5); });
    }
    // The span owns nothing; the static array behind it keeps it valid after the return.
    std::span<const SOwnerEntry> GetOwnerEntries() const override { return kOwnerEntries; }
    void OpenOwnerContact() override { ++m_contacts; }
    SMenuPlacement GetMenuPlacement() const override { return m_placement; }

    SMenuPlacement m_placement;
};

class ContentFrameMenu : public CKitTest
{
protected:
    ContentFrameMenu() { RegisterStandIns(); }

    CFrameScreen* OpenFrame(CSourceEntries* source, SMenuPlacement placement = {})
    {
        auto* screen = new CFrameScreen(source, placement);
        Manager().OpenScreen(screen, nullptr);
        m_driver.PumpUntilIdle();
        return screen;
    }
    // Null when the page on top is not a popup, so the tests' check for null shows that the menu
    // really opened.
    CPopupMenu* ShowMenu(CFrameScreen& screen)
    {
        screen.ShowOptionsMenu();
        m_driver.PumpUntilIdle();
        return dynamic_cast<CPopupMenu*>(TopPage());
    }
    static std::vector<std::u16string> EntryTexts(COptionsMenu& menu)
    {
        std::vector<std::u16string> texts;
        // The entry count includes the hidden "Snap 업로드", so these indexes can run ahead of the
        // rows seen in the popup.
        for (int i = 0; i < menu.GetEntryCount(); ++i) {
            texts.push_back(menu.GetEntryText(i).Str());
        }
        return texts;
    }
};

TEST_F(ContentFrameMenu, WithoutASourceTheOwnersBoardsFollowTheScreensEntries)
{
    CFrameScreen* screen = OpenFrame(nullptr);
    ASSERT_NE(ShowMenu(*screen), nullptr);
    COptionsMenu& menu = screen->GetOptionsMenu();
    const std::vector<std::u16string> texts{u"  글 삭제",     u"  연락처 저장", u"  Snap 업로드",
                                            u"  알리미 설정", u"  버젼정보",    u"  로그아웃"};
    EXPECT_EQ(EntryTexts(menu), texts);
    // Entry 1 is the contact from the owner table, entry 0 the screen's own; each must reach its
    // own handler.
    menu.Choose(1);
    menu.Choose(0);
    EXPECT_EQ(screen->m_contacts, 1);
    EXPECT_EQ(screen->m_ownActions, std::vector<int>{5});
}

TEST_F(ContentFrameMenu, ASourcesEntriesTakeTheOwnersBoardsPlaceAndItsChoicesGoToIt)
{
    CSourceEntries source;
    CFrameScreen* screen = OpenFrame(&source);
    ASSERT_NE(ShowMenu(*screen), nullptr);
    COptionsMenu& menu = screen->GetOptionsMenu();
    const std::vector<std::u16string> texts{u"  글 삭제",     u"  주인  방명록", u"  주인  일상",
                                            u"  Snap 업로드", u"  알리미 설정",  u"  버젼정보",
                                            u"  로그아웃"};
    EXPECT_EQ(EntryTexts(menu), texts);
    // Chosen from the last to the first, so the order noted comes from the choices and not from
    // the order of adding: entry 2 is the board, entry 1 the guestbook.
    menu.Choose(2);
    menu.Choose(1);
    menu.Choose(0);
    EXPECT_EQ(source.m_actions, (std::vector<int>{CSourceEntries::kBoard, CSourceEntries::kGuestbook}));
    EXPECT_EQ(screen->m_ownActions, std::vector<int>{5});
    // The contact has no entry while a source is set, and none of the choices reached it.
    EXPECT_EQ(screen->m_contacts, 0);
}

TEST_F(ContentFrameMenu, TheMenuOpensWhereTheScreensPlacementSaysAndItsGuideEntryFollowsIt)
{
    CSourceEntries source;
    // Both sizes are chosen by the test, so the checks below show that the placement reaches the
    // menu.
    CFrameScreen* screen =
        OpenFrame(&source, {.rowHeight = 60, .bottomGap = 85, .guide = COptionsMenu::EGuideEntry::Inert});
    CPopupMenu* popup = ShowMenu(*screen);
    ASSERT_NE(popup, nullptr);
    // Seven entries planned, the hidden "Snap 업로드" among them.
    EXPECT_EQ(popup->m_popupRect.bottom, screen->GetHeight() - 85);
    // Seven entries less the hidden one leave six rows of 60, a height of 360.
    EXPECT_EQ(popup->m_popupRect.bottom - popup->m_popupRect.top, 6 * 60);
    m_driver.PumpUntilIdle();
    const std::size_t launches = m_driver.GetLaunches().size();
    // The index counts the hidden entry: one of the screen's, two of the source's, "Snap 업로드" at
    // 3, then the guide at 4.
    screen->GetOptionsMenu().Choose(4); // the guide
    m_driver.PumpUntilIdle();
    EXPECT_EQ(m_driver.GetLaunches().size(), launches);
    EXPECT_TRUE(source.m_actions.empty());
    EXPECT_TRUE(screen->m_ownActions.empty());
}

TEST_F(ContentFrameMenu, TheDefaultPlacementIsTheKitsMenu)
{
    CFrameScreen* screen = OpenFrame(nullptr);
    CPopupMenu* popup = ShowMenu(*screen);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_popupRect.bottom, screen->GetHeight() - COptionsMenu::kBottomGap);
    // One entry of the screen's, one of the owner's and four closing ones make six; without the
    // hidden one, five rows.
    EXPECT_EQ(popup->m_popupRect.bottom - popup->m_popupRect.top, 5 * COptionsMenu::kRowHeight);
    const std::size_t launches = m_driver.GetLaunches().size();
    // One place lower than with the source, which added two entries where the owner table adds
    // one.
    screen->GetOptionsMenu().Choose(3); // the guide opens its page
    m_driver.PumpUntilIdle();
    EXPECT_EQ(m_driver.GetLaunches().size(), launches + 1);
}

} // namespace
