// The kit's way back: a child hands its result, a plain struct, through its CScreenReturn, and the
// screen that opened it receives the struct by its type in the function it opened the child with.
// The holder lives as long as the child, so the result is whole when the opener reads it.
#include "screens/common/kit/KitTest.h"

#include "screens/common/ScreenResults.h"
#include "screens/common/ScreenReturn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Two results of the same shape: only their types tell them apart.
struct SChosenWord
{
    std::u16string word;
};
struct SLeftWithWord
{
    std::u16string word;
};

// A child that hands back a chosen word or a left one, as a screen's button would.
class CChildPage : public CLoggedPage
{
public:
    explicit CChildPage(std::vector<std::string>& log) : CLoggedPage("child", log) {}
    void Choose(const std::u16string& word, int depth = 0) { m_chosen.GoBack(depth, SChosenWord{word}); }
    void Leave(const std::u16string& word) { m_left.GoBack(0, SLeftWithWord{word}); }
    void ChooseForRegistered(int id, const std::u16string& word) { m_chosen.GoBackToRegistered(id, {word}); }
    const SChosenWord& GetLastChosen() const { return m_chosen.GetLast(); }

private:
    CScreenReturn<SChosenWord> m_chosen;
    CScreenReturn<SLeftWithWord> m_left;
};

// The child's opening names both results it hands back.
struct SChildOpening
{
    using TResults = SResultList<SChosenWord, SLeftWithWord>;
};

class ScreenReturn : public CKitTest
{
protected:
    CReceivingPage* OpenOpener(const char* name = "opener")
    {
        auto* page = new CReceivingPage(name, m_log);
        Manager().OpenScreen(page, nullptr);
        m_driver.PumpUntilIdle();
        return page;
    }
    CChildPage* OpenChildFor(CReceivingPage* opener)
    {
        RegisterScreen<SChildOpening>([](SChildOpening) -> CPage* { return new CChildPage(m_log); });
        EXPECT_EQ(opener->m_results.OpenForResult(
                      SChildOpening{}, [this](const SChosenWord& chosen) { m_chosen.push_back(chosen.word); },
                      [this](const SLeftWithWord& left) { m_left.push_back(left.word); }),
                  1);
        m_driver.PumpUntilIdle();
        auto* child = dynamic_cast<CChildPage*>(TopPage());
        EXPECT_NE(child, nullptr);
        return child;
    }

    std::vector<std::u16string> m_chosen;
    std::vector<std::u16string> m_left;
};

TEST_F(ScreenReturn, TheChildsStructReachesTheFunctionItWasOpenedWith)
{
    CReceivingPage* opener = OpenOpener();
    CChildPage* child = OpenChildFor(opener);
    ASSERT_NE(child, nullptr);
    child->Choose(u"사진첩");
    m_driver.PumpUntilIdle();
    ASSERT_EQ(TopPage(), opener);
    EXPECT_EQ(m_chosen, std::vector<std::u16string>{u"사진첩"});
    EXPECT_FALSE(opener->m_results.IsWaiting());
}

TEST_F(ScreenReturn, AStructOfTheSameShapeButAnotherTypeIsNotTheAwaitedResult)
{
    CReceivingPage* opener = OpenOpener();
    CChildPage* child = OpenChildFor(opener);
    ASSERT_NE(child, nullptr);
    child->Leave(u"방명록");
    m_driver.PumpUntilIdle();
    ASSERT_EQ(TopPage(), opener);
    EXPECT_TRUE(m_chosen.empty());
    EXPECT_EQ(m_left, std::vector<std::u16string>{u"방명록"});
    EXPECT_FALSE(opener->m_results.IsWaiting());
}

TEST_F(ScreenReturn, AResultGoesPastTheScreensBetweenToTheOneAskedFor)
{
    struct SCase
    {
        const char* name;
        bool registered; // back to the registered screen rather than by depth
    };
    const SCase cases[] = {{"by depth", false}, {"to the registered screen", true}};
    for (const SCase& row : cases) {
        SCOPED_TRACE(row.name);
        m_chosen.clear();
        CReceivingPage* opener = OpenOpener();
        Manager().RegisterReturnTarget(opener, 7);
        std::vector<std::u16string> got;
        opener->m_results.OnReturn<SChosenWord>(
            [&got](const SChosenWord& chosen) { got.push_back(chosen.word); });
        OpenOpener("between");
        auto* child = new CChildPage(m_log);
        Manager().OpenScreen(child, nullptr);
        m_driver.PumpUntilIdle();
        if (row.registered) {
            child->ChooseForRegistered(7, u"다이어리");
        } else {
            child->Choose(u"다이어리", 1);
        }
        m_driver.PumpUntilIdle();
        ASSERT_EQ(TopPage(), opener);
        EXPECT_EQ(got, std::vector<std::u16string>{u"다이어리"});
    }
}

TEST_F(ScreenReturn, TheChildKeepsWhatItHandedBackLast)
{
    CReceivingPage* opener = OpenOpener();
    auto* child = new CChildPage(m_log);
    Manager().OpenScreen(child, nullptr);
    m_driver.PumpUntilIdle();
    EXPECT_EQ(child->GetLastChosen().word, u"");
    // Refused while the first is under way: the result is kept all the same.
    child->Choose(u"첫째");
    EXPECT_EQ(child->GetLastChosen().word, u"첫째");
    m_driver.PumpUntilIdle();
    EXPECT_EQ(TopPage(), opener);
}

} // namespace
