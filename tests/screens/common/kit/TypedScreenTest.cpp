// A screen typed on its opening (CTypedScreen): it keeps its own copy of the opening and is given it
// once, as its first OnArgs; later ones show it again. It hands back, as a plain struct, what its
// opening names, and the screen that opened it receives the struct by its type in the function it
// opened the child with; one opened by kinds hands back what its kind's opening names. A screen put
// in another's place, or opened for another's opener, hands its results to that opener.
#include "screens/common/kit/KitTest.h"

#include "screens/common/ScreenResults.h"
#include "screens/common/TypedScreen.h"

#include "platform/CString.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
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

// The child's opening names both results it hands back; it is opened with a name and a page.
struct SChildOpening
{
    CString name;
    int page = 0;

    using TResults = SResultList<SChosenWord, SLeftWithWord>;
};
// A screen that stands in the child's place for the child's opener, and names the chosen word alone.
struct SStandInOpening
{
    using TResults = SResultList<SChosenWord>;
};
// A receiver of chosen words, registered under its id.
struct SWordReceiver
{
    static constexpr int kId = 7;

    using TResults = SResultList<SChosenWord>;
};

// A child that hands back a chosen word or a left one, as a screen's buttons would, and logs what
// reaches it.
class CChildPage : public CTypedScreen<CLoggedPage, SChildOpening>
{
public:
    CChildPage(SChildOpening opening, std::vector<std::string>& log)
        : CTypedScreen(std::move(opening), "child", log)
    {}
    void Choose(const std::u16string& word, int depth = 0) { HandBack(depth, SChosenWord{word}); }
    void Leave(const std::u16string& word) { HandBack(0, SLeftWithWord{word}); }
    void ChooseForRegistered(const std::u16string& word)
    {
        HandBackToRegistered<SWordReceiver>(SChosenWord{word});
    }
    void PutStandInInPlace() { ReplaceWith(SStandInOpening{}); }
    void OpenStandInForOpener() { OpenForOpener(SStandInOpening{}); }
    void OpenChildForOpener() { OpenForOpener(SChildOpening{.name = u"second"}); }

    std::vector<std::u16string> m_openedWith; // the opening's name, once per opening
    int m_shownAgain = 0;

protected:
    void OnOpening(const SChildOpening& opening) override
    {
        m_openedWith.push_back(opening.name.Str());
        CLoggedPage::OnArgs(nullptr);
    }
    void OnShownAgain() override
    {
        ++m_shownAgain;
        CLoggedPage::OnArgs(nullptr);
    }
};

class CStandInPage : public CTypedScreen<CLoggedPage, SStandInOpening>
{
public:
    explicit CStandInPage(std::vector<std::string>& log) : CTypedScreen(SStandInOpening{}, "stand-in", log) {}
    void Choose(const std::u16string& word, int depth = 0) { HandBack(depth, SChosenWord{word}); }

protected:
    void OnOpening(const SStandInOpening& /*opening*/) override { CLoggedPage::OnArgs(nullptr); }
    void OnShownAgain() override { CLoggedPage::OnArgs(nullptr); }
};

// One class opened by two kinds, each naming its own result.
struct SWordKindOpening
{
    using TResults = SResultList<SChosenWord>;
};
struct SLeftKindOpening
{
    using TResults = SResultList<SLeftWithWord>;
};
using TKindsOpening = std::variant<SWordKindOpening, SLeftKindOpening>;
static_assert(std::is_same_v<TResultsOf<TKindsOpening>, SResultList<SChosenWord, SLeftWithWord>>,
              "a screen opened by kinds names every kind's results");

class CKindsPage : public CTypedScreen<CLoggedPage, TKindsOpening>
{
public:
    CKindsPage(TKindsOpening opening, std::vector<std::string>& log)
        : CTypedScreen(std::move(opening), "kinds", log)
    {}
    // Each kind hands back what its own opening names.
    void Leave()
    {
        std::visit([this](const auto& kind) { LeaveFor(kind); }, GetOpening());
    }

protected:
    void OnOpening(const TKindsOpening& /*opening*/) override { CLoggedPage::OnArgs(nullptr); }
    void OnShownAgain() override { CLoggedPage::OnArgs(nullptr); }

private:
    void LeaveFor(const SWordKindOpening& kind) { HandBackFor(kind, 0, SChosenWord{u"단어"}); }
    void LeaveFor(const SLeftKindOpening& kind) { HandBackFor(kind, 0, SLeftWithWord{u"떠남"}); }
};

class TypedScreen : public CKitTest
{
protected:
    TypedScreen()
    {
        RegisterScreen<SChildOpening>(
            [](SChildOpening opening) -> CPage* { return new CChildPage(std::move(opening), m_log); });
        RegisterScreen<SStandInOpening>([](SStandInOpening) -> CPage* { return new CStandInPage(m_log); });
        RegisterScreen<SWordKindOpening>(
            [](SWordKindOpening opening) -> CPage* { return new CKindsPage(opening, m_log); });
        RegisterScreen<SLeftKindOpening>(
            [](SLeftKindOpening opening) -> CPage* { return new CKindsPage(opening, m_log); });
    }
    CReceivingPage* OpenOpener(const char* name = "opener")
    {
        auto* page = new CReceivingPage(name, m_log);
        Manager().OpenScreen(page, nullptr);
        m_driver.PumpUntilIdle();
        return page;
    }
    CChildPage* OpenChildFor(CReceivingPage* opener, SChildOpening opening = {})
    {
        EXPECT_EQ(opener->m_results.OpenForResult(
                      std::move(opening), [this](const SChosenWord& chosen) { Took(m_chosen, chosen.word); },
                      [this](const SLeftWithWord& left) { Took(m_left, left.word); }),
                  1);
        m_driver.PumpUntilIdle();
        auto* child = dynamic_cast<CChildPage*>(TopPage());
        EXPECT_NE(child, nullptr);
        return child;
    }
    void Took(std::vector<std::u16string>& words, const std::u16string& word)
    {
        words.push_back(word);
        Manager().CompleteTransition();
    }

    std::vector<std::u16string> m_chosen;
    std::vector<std::u16string> m_left;
};

TEST_F(TypedScreen, TheOpeningIsGivenOnceThenTheScreenIsShownAgain)
{
    CReceivingPage* opener = OpenOpener();
    CChildPage* child = OpenChildFor(opener, {.name = u"minji", .page = 2});
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->m_openedWith, std::vector<std::u16string>{u"minji"});
    EXPECT_EQ(child->m_shownAgain, 0);
    // Covered and shown again (a screen over it left): shown again, not opened.
    Manager().OpenScreen(new CLoggedPage("over", m_log), nullptr);
    m_driver.PumpUntilIdle();
    Manager().GoBack(0, nullptr);
    m_driver.PumpUntilIdle();
    ASSERT_EQ(TopPage(), child);
    EXPECT_EQ(child->m_openedWith.size(), 1U);
    EXPECT_EQ(child->m_shownAgain, 1);
    // What the screen was opened with stays readable.
    EXPECT_EQ(child->GetOpening().name, CString(u"minji"));
    EXPECT_EQ(child->GetOpening().page, 2);
}

TEST_F(TypedScreen, TheScreenKeepsItsOwnCopyOfTheOpening)
{
    SChildOpening opener{.name = u"junho", .page = 1};
    CChildPage screen(opener, m_log);
    opener.name = u"someone else";
    opener.page = 9;
    EXPECT_EQ(screen.GetOpening().name, CString(u"junho"));
    EXPECT_EQ(screen.GetOpening().page, 1);
}

TEST_F(TypedScreen, TheChildsStructReachesTheFunctionItWasOpenedWith)
{
    CReceivingPage* opener = OpenOpener();
    CChildPage* child = OpenChildFor(opener);
    ASSERT_NE(child, nullptr);
    child->Choose(u"사진첩");
    m_driver.PumpUntilIdle();
    ASSERT_EQ(TopPage(), opener);
    EXPECT_EQ(m_chosen, std::vector<std::u16string>{u"사진첩"});
    EXPECT_TRUE(m_left.empty());
    EXPECT_FALSE(opener->m_results.IsWaiting());
}

TEST_F(TypedScreen, AStructOfTheSameShapeButAnotherTypeIsNotTheAwaitedResult)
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

// A result goes past the screens between to the one that waits for it: by depth to the opener of
// the first child (the second, opened for the first one's opener, goes back past the first), or to
// the receiver registered under its id.
TEST_F(TypedScreen, AResultGoesPastTheScreensBetweenToTheOneAskedFor)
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
        CChildPage* child = nullptr;
        if (row.registered) {
            Manager().RegisterReturnTarget(opener, SWordReceiver::kId);
            opener->m_results.TakeAsReceiver<SWordReceiver>(
                [this](const SChosenWord& chosen) { Took(m_chosen, chosen.word); });
            OpenOpener("between");
            child = new CChildPage({}, m_log);
            Manager().OpenScreen(child, nullptr);
            m_driver.PumpUntilIdle();
            child->ChooseForRegistered(u"다이어리");
        } else {
            CChildPage* first = OpenChildFor(opener);
            ASSERT_NE(first, nullptr);
            first->OpenChildForOpener();
            m_driver.PumpUntilIdle();
            child = dynamic_cast<CChildPage*>(TopPage());
            ASSERT_NE(child, nullptr);
            ASSERT_NE(child, first);
            child->Choose(u"다이어리", 1);
        }
        m_driver.PumpUntilIdle();
        ASSERT_EQ(TopPage(), opener);
        EXPECT_EQ(m_chosen, std::vector<std::u16string>{u"다이어리"});
    }
}

// A screen opened by kinds hands back what its kind's opening names: the opener of each kind takes
// that result alone.
TEST_F(TypedScreen, EachKindHandsBackWhatItsOpeningNames)
{
    CReceivingPage* opener = OpenOpener();
    ASSERT_EQ(opener->m_results.OpenForResult(
                  SWordKindOpening{}, [this](const SChosenWord& chosen) { Took(m_chosen, chosen.word); }),
              1);
    m_driver.PumpUntilIdle();
    auto* words = dynamic_cast<CKindsPage*>(TopPage());
    ASSERT_NE(words, nullptr);
    words->Leave();
    m_driver.PumpUntilIdle();
    ASSERT_EQ(TopPage(), opener);
    ASSERT_EQ(opener->m_results.OpenForResult(SLeftKindOpening{},
                                              [this](const SLeftWithWord& left) { Took(m_left, left.word); }),
              1);
    m_driver.PumpUntilIdle();
    auto* leaving = dynamic_cast<CKindsPage*>(TopPage());
    ASSERT_NE(leaving, nullptr);
    leaving->Leave();
    m_driver.PumpUntilIdle();
    ASSERT_EQ(TopPage(), opener);
    EXPECT_EQ(m_chosen, std::vector<std::u16string>{u"단어"});
    EXPECT_EQ(m_left, std::vector<std::u16string>{u"떠남"});
}

// A screen put in the child's place, or opened over it for the child's opener, hands its result to
// the child's opener, whose wait goes on.
TEST_F(TypedScreen, AStandInHandsItsResultToTheChildsOpener)
{
    struct SCase
    {
        const char* name;
        bool inPlace;
    };
    for (const SCase& row : {SCase{"in the child's place", true}, SCase{"over the child", false}}) {
        SCOPED_TRACE(row.name);
        m_chosen.clear();
        CReceivingPage* opener = OpenOpener();
        CChildPage* child = OpenChildFor(opener);
        ASSERT_NE(child, nullptr);
        if (row.inPlace) {
            child->PutStandInInPlace();
        } else {
            child->OpenStandInForOpener();
        }
        m_driver.PumpUntilIdle();
        auto* standIn = dynamic_cast<CStandInPage*>(TopPage());
        ASSERT_NE(standIn, nullptr);
        EXPECT_TRUE(opener->m_results.IsWaiting());
        // Over the child, the stand-in goes back past it.
        standIn->Choose(u"대신", row.inPlace ? 0 : 1);
        m_driver.PumpUntilIdle();
        ASSERT_EQ(TopPage(), opener);
        EXPECT_EQ(m_chosen, std::vector<std::u16string>{u"대신"});
        EXPECT_FALSE(opener->m_results.IsWaiting());
    }
}

} // namespace
