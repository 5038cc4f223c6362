// What the compiler makes of a child's end of the way back: compiled once for each case by the
// tests of tests/CMakeLists.txt. The screen that hands back what its opening names, opens for a
// result through the kit and takes each result once compiles; each other case hands back a result
// its opening does not name, opens a screen whose opening names results without waiting for them,
// takes one result twice, or makes an input opening that does not say what its buttons do, and
// must not compile.
#include "screens/common/ScreenFactory.h"
#include "screens/common/ScreenResults.h"
#include "screens/common/TypedScreen.h"
#include "screens/writing/WritingOpenings.h"
#include "tests/compile/WordResults.h"

#include <variant>

namespace compile_probe {

struct SChosenOnlyOpening
{
    using TResults = SResultList<SWordChosen>;
};
struct SOtherOpening
{
    using TResults = SResultList<SOtherResult>;
};
struct SWordReceiver
{
    static constexpr int kId = 5;

    using TResults = SResultList<SWordChosen>;
};
using TKindsOpening = std::variant<SChosenOnlyOpening, SOtherOpening>;

// A page as the navigation manager sees one, for the typed screens to stand on.
class CStandInPage
{
public:
    virtual ~CStandInPage() = default;
    virtual void OnArgs(CNavArg* /*argument*/) {}
    virtual void OnActivate(bool /*active*/) {}
};

class CWordScreen : public CTypedScreen<CStandInPage, SWordOpening>
{
public:
    CWordScreen() : CTypedScreen(SWordOpening{}) {}

    [[maybe_unused]] void Leave()
    {
#if defined(HANDS_BACK_WHAT_IT_NAMES)
        HandBack(0, SWordChosen{.word = 1});
        HandBack(1, SWordLeft{});
        HandBackToRegistered<SWordReceiver>(SWordChosen{});
        ReplaceWith(SChosenOnlyOpening{});
        OpenForOpener(SWordOpening{});
        m_results.OpenForResult(SOtherOpening{}, LeftWithoutChoice<SOtherResult>());
        static_cast<void>(NewUnawaitedScreen(SWordOpening{}));
        [[maybe_unused]] const STextInputOpening input{.handBack = EHandBack::ToOpener, .title = u"글"};
#elif defined(HANDS_BACK_A_RESULT_NOT_NAMED)
        HandBack(0, SOtherResult{});
#elif defined(HANDS_A_RECEIVER_A_RESULT_IT_DOES_NOT_NAME)
        HandBackToRegistered<SWordReceiver>(SWordLeft{});
#elif defined(PUTS_IN_ITS_PLACE_A_SCREEN_HANDING_BACK_MORE)
        ReplaceWith(SOtherOpening{});
#elif defined(NEW_SCREEN_OF_AN_OPENING_THAT_NAMES_RESULTS)
        static_cast<void>(NewScreen(SOtherOpening{}));
#elif defined(TAKES_ONE_RESULT_TWICE)
        m_results.OpenForResult(SWordOpening{}, [](const SWordChosen& /*first*/){},
                                [](const SWordChosen& /*second*/){}, LeftWithoutChoice<SWordLeft>());
#elif defined(INPUT_OPENING_SAYS_NOTHING_OF_ITS_BUTTONS)
        [[maybe_unused]] const STextInputOpening input{.title = u"글"};
#elif !defined(A_KIND_HANDS_BACK_ANOTHER_KINDS_RESULT) &&                                                    \
    !defined(A_SCREEN_OF_KINDS_HANDS_BACK_WITHOUT_ITS_KIND)
#error "no case chosen"
#endif
    }

protected:
    void OnOpening(const SWordOpening& /*opening*/) override
    {}
    void OnShownAgain() override
    {}
};

// A screen opened by kinds hands back through the kind's opening.
class CKindsScreen : public CTypedScreen<CStandInPage, TKindsOpening>
{
public:
    CKindsScreen() : CTypedScreen(SChosenOnlyOpening{}) {}

    [[maybe_unused]] void Leave()
    {
#if defined(HANDS_BACK_WHAT_IT_NAMES)
        std::visit([this](const auto& kind) { LeaveFor(kind); }, GetOpening());
#elif defined(A_KIND_HANDS_BACK_ANOTHER_KINDS_RESULT)
        HandBackFor(std::get<SChosenOnlyOpening>(GetOpening()), 0, SOtherResult{});
#elif defined(A_SCREEN_OF_KINDS_HANDS_BACK_WITHOUT_ITS_KIND)
        HandBack(0, SWordChosen{});
#endif
    }

protected:
    void OnOpening(const TKindsOpening& /*opening*/) override
    {}
    void OnShownAgain() override
    {}

private:
    void LeaveFor(const SChosenOnlyOpening& kind)
    {
        HandBackFor(kind, 0, SWordChosen{});
    }
    void LeaveFor(const SOtherOpening& kind)
    {
        HandBackFor(kind, 0, SOtherResult{});
    }
};

} // namespace compile_probe
