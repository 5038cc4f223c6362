// The kit's options menu on its own: the screen's entries and the four closing ones, where the
// menu opens and how it is cut to the screen, and what each closing entry does.
#include "screens/common/kit/KitTest.h"

#include "screens/common/Logout.h"
#include "screens/common/OptionsMenu.h"
#include "ui/PopupMenu.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Records the number of each of the screen's entries chosen.
class CMenuHost final
{
public:
    // The function holds a pointer to this host, so the host must outlive any menu it is added to.
    std::function<void()> Record(int action)
    {
        return [this, action] { m_actions.push_back(action); };
    }

    std::vector<int> m_actions;
};

class OptionsMenu : public CKitTest
{
protected:
    OptionsMenu() { RegisterStandIns(); }

    std::vector<std::u16string> EntryTexts() const
    {
        std::vector<std::u16string> texts;
        for (int i = 0; i < m_menu.GetEntryCount(); ++i) {
            texts.push_back(m_menu.GetEntryText(i).Str());
        }
        return texts;
    }
    // The screen's two entries, then the closing ones.
    void AddEntries(const SLogoutTexts& logout = kMenuLogout,
                    COptionsMenu::EGuideEntry guide = COptionsMenu::EGuideEntry::OpensGuide)
    {
        // The numbers differ from the rows on purpose of the checks: row 0 notes 7 and row 1 notes
        // 0, so a row passed on in place of its action would show.
        m_menu.Add(u"  사진첩", m_host.Record(7));
        m_menu.Add(u"  다이어리", m_host.Record(0));
        m_menu.AddClosingEntries(logout, guide);
    }
    // The rows are the number planned, with the hidden entry counted in; the menu takes that one
    // off itself.
    CPopupMenu* ShowMenu(int screenHeight, int rows)
    {
        m_menu.Show(screenHeight, rows);
        m_driver.PumpUntilIdle();
        return dynamic_cast<CPopupMenu*>(TopPage());
    }

    // Declared before the menu, so the menu and the functions pointing here are destroyed first.
    CMenuHost m_host;
    COptionsMenu m_menu;
};

TEST_F(OptionsMenu, TheScreensEntriesComeBackToItAndTheClosingEntriesFollowThem)
{
    AddEntries();
    const std::vector<std::u16string> texts{u"  사진첩",      u"  다이어리", u"  Snap 업로드",
                                            u"  알리미 설정", u"  버젼정보", u"  로그아웃"};
    EXPECT_EQ(EntryTexts(), texts);
    m_menu.Choose(1);
    m_menu.Choose(0);
    // Six entries make 0 to 5 the valid indexes; -1 and 6 lie just outside and are ignored.
    m_menu.Choose(-1);
    m_menu.Choose(6);
    EXPECT_EQ(m_host.m_actions, (std::vector<int>{0, 7}));
    // A new table starts empty.
    m_menu.Clear();
    EXPECT_EQ(m_menu.GetEntryCount(), 0);
}

TEST_F(OptionsMenu, OpensAboveTheBottomGapAndReportsTheRowChosenToTheScreen)
{
    OpenBelow();
    AddEntries();
    const int height = TopPage()->GetHeight();
    CPopupMenu* popup = ShowMenu(height, 6);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_popupRect.left, COptionsMenu::kLeft);
    EXPECT_EQ(popup->m_popupRect.right - popup->m_popupRect.left, COptionsMenu::kWidth);
    EXPECT_EQ(popup->m_popupRect.bottom, height - COptionsMenu::kBottomGap);
    // The six rows planned but the hidden "Snap 업로드" one.
    EXPECT_EQ(popup->m_popupRect.bottom - popup->m_popupRect.top, 5 * COptionsMenu::kRowHeight);
    ASSERT_NE(popup->m_callback, nullptr);
    // Calls the popup's callback with its user pointer, as a choice of the first row would, and so
    // tests the way from popup to menu to host that Choose alone skips.
    popup->m_callback(0, popup->m_user);
    EXPECT_EQ(m_host.m_actions, std::vector<int>{7});
}

TEST_F(OptionsMenu, AMenuTallerThanTheScreenIsCutToTheWholeRowsThatFit)
{
    OpenBelow();
    // Twelve entries and the four closing ones make the 16 rows planned below.
    for (int i = 0; i < 12; ++i) {
        m_menu.Add(u"  항목", m_host.Record(i));
    }
    m_menu.AddClosingEntries();
    const int height = TopPage()->GetHeight();
    CPopupMenu* popup = ShowMenu(height, 16);
    ASSERT_NE(popup, nullptr);
    const int bottom = height - COptionsMenu::kBottomGap;
    EXPECT_EQ(popup->m_popupRect.bottom, bottom);
    EXPECT_GE(popup->m_popupRect.top, 0);
    // With the top less than one row from the screen's edge, no further whole row would fit; the
    // check after it shows that no row is cut through.
    EXPECT_LT(popup->m_popupRect.top, COptionsMenu::kRowHeight);
    EXPECT_EQ((popup->m_popupRect.bottom - popup->m_popupRect.top) % COptionsMenu::kRowHeight, 0);
}

TEST_F(OptionsMenu, TheVersionEntryOpensTheVersionScreenWithTheProgramsId)
{
    OpenBelow();
    AddEntries();
    // Entries 0 and 1 are the screen's, 2 is the hidden one, 3 the guide, 4 the version and 5 the
    // logout. Choose works without the menu being shown.
    m_menu.Choose(4);
    m_driver.PumpUntilIdle();
    ASSERT_EQ(m_made.size(), 1U);
    EXPECT_EQ(m_made[0].factory, "about");
    EXPECT_EQ(m_made[0].text, kProgramAppId);
    auto* top = dynamic_cast<CLoggedPage*>(TopPage());
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->GetName(), "about");
    // A closing entry is handled by the menu itself and does not come back to the screen.
    EXPECT_TRUE(m_host.m_actions.empty());
}

TEST_F(OptionsMenu, TheLogoutEntryAsksWithTheScreensTexts)
{
    OpenBelow();
    AddEntries(kAutoLoginOffLogout);
    m_menu.Choose(5);
    m_driver.PumpUntilIdle();
    EXPECT_TRUE(IsLogoutQuestionOpen());
    ASSERT_NE(Box(), nullptr);
    // This question is not the one of kMenuLogout, the default, so it shows that the texts given
    // to AddClosingEntries reach the box.
    EXPECT_EQ(Box()->GetText(), CString(kAutoLoginOffQuestion));
    // Answering no closes the question without logging out, so the test leaves none open behind
    // it.
    AnswerBox(u"아니오");
    EXPECT_FALSE(IsLogoutQuestionOpen());
}

TEST_F(OptionsMenu, AnInertGuideEntryDoesNothing)
{
    CLoggedPage* below = OpenBelow();
    AddEntries(kMenuLogout, COptionsMenu::EGuideEntry::Inert);
    m_menu.Choose(3);
    m_driver.PumpUntilIdle();
    // The entry keeps its place at index 3 but opens no page, makes no screen and tells the host
    // nothing.
    EXPECT_EQ(TopPage(), below);
    EXPECT_TRUE(m_made.empty());
    EXPECT_TRUE(m_host.m_actions.empty());
}

} // namespace
