// CTypedScreen: a screen typed on its opening (TypedOpening.h). It keeps its own copy of the
// opening, owns what reaches it through the navigation manager and hands back only what its
// opening names:
//
//   class CDiaryFolderScreen : public CTypedScreen<CScreen, SDiaryFolderOpening>
//   ...
//   HandBack(0, SDiaryFolderChosen{...});
//
// What the screen is given, in order: its first OnArgs is its opening (OnOpening); each later one
// is a child's result, which goes to the function the screen opened the child with
// (m_results, CScreenResults, ScreenResults.h), or nothing it takes: the screen is shown again
// (OnShownAgain), after a result no function takes the debug output names it (the tests fail on
// it). OnActivate tells the screen's results that it is shown again, which ends the wait for its
// child (a form refused and kept on top is awaited until then), and goes on to OnActivated.
//
// HandBack, HandBackToRegistered and ReplaceWith are checked by the compiler: a result the
// opening does not name, or a screen put in this one's place that hands back what this one's
// opener does not take, does not compile. A screen opened by kinds (its opening a std::variant of
// the kinds' openings) hands back through the kind's opening (HandBackFor), chosen by a visit over
// the opening, so that each kind hands back only what its own opening names.
//
// A result lives in a holder the screen keeps (the navigation manager does not own arguments, and
// the screen goes only when the change it asks for is over); the screen returned to copies what it
// keeps.
#pragma once

#include "screens/common/ResultArg.h"
#include "screens/common/ScreenFactory.h"
#include "screens/common/ScreenResults.h"
#include "screens/common/TypedOpening.h"

#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

class CNavArg;
class CPage;

// What the children a screen opens hand back to it (m_results). A typed screen has one; a frame
// that opens children itself (the input forms, the photo forms, the guestbooks) derives from it, so
// that the frame and its screen share one.
class CChildResults
{
protected:
    CScreenResults m_results;
};

namespace typed_screen {

// The navigation manager's requests, with the holder as the argument.
int GoBackWith(int depth, CNavArg* argument);
int GoBackToRegisteredWith(int id, CNavArg* argument);
int ReplaceTopWith(CPage* screen);
int OpenWith(CPage* screen);

struct SNoChildResults
{};
template <class TBase>
using TChildResultsOf =
    std::conditional_t<std::is_base_of_v<CChildResults, TBase>, SNoChildResults, CChildResults>;

template <class TList>
struct SHolders;
template <class... TResult>
struct SHolders<SResultList<TResult...>>
{
    using type = std::tuple<CResultArg<TResult>...>;
};

// One check a result, so that the compiler names the result in its note.
template <class TResult, class TNamed>
constexpr bool CheckHandedBack()
{
    static_assert(typed_opening::kNames<TResult, TNamed>,
                  "HandBack: the screen's opening does not name the result (TResult): its opener never "
                  "takes it; name it in the opening's TResults, or hand back what the opening names");
    return true;
}
template <class TResult, class TReceiver>
constexpr bool CheckReceived()
{
    static_assert(typed_opening::kNames<TResult, typename TReceiver::TResults>,
                  "HandBackToRegistered: the receiver does not name the result (TResult): it never takes it");
    return true;
}
template <class TReplacementResults, class TNamed>
struct SCheckReplacement;
template <class... TResult, class TNamed>
struct SCheckReplacement<SResultList<TResult...>, TNamed>
{
    template <class TOne>
    static constexpr bool CheckOne()
    {
        static_assert(typed_opening::kNames<TOne, TNamed>,
                      "ReplaceWith/OpenForOpener: the screen put in this one's place (or opened for its "
                      "opener) hands back a result (TOne) that this screen's opening does not name: this "
                      "screen's opener never takes it");
        return true;
    }
    static constexpr bool value = (CheckOne<TResult>() && ...);
};

} // namespace typed_screen

template <class TBase, class TOpening>
class CTypedScreen : public TBase, public typed_screen::TChildResultsOf<TBase>
{
public:
    using TScreenOpening = TOpening;

    template <class... TBaseArgs>
    explicit CTypedScreen(TOpening opening, TBaseArgs&&... baseArgs)
        : TBase(std::forward<TBaseArgs>(baseArgs)...), m_opening(std::move(opening))
    {}

    const TOpening& GetOpening() const { return m_opening; }

    void OnArgs(CNavArg* argument) final
    {
        if (!m_opened) {
            m_opened = true;
            OnOpening(m_opening);
            return;
        }
        this->m_results.NoteArrival();
        if (this->m_results.Deliver(argument)) {
            return;
        }
        OnShownAgain();
    }
    void OnActivate(bool active) final
    {
        if (active) {
            this->m_results.NoteShown();
        }
        OnActivated(active);
    }

protected:
    // The first OnArgs: the screen opens with its opening.
    virtual void OnOpening(const TOpening& opening) = 0;
    // A later OnArgs with nothing a function took: a child left without a result (or with one taken
    // as leaving without a choice), or a result no function takes (said on the debug output).
    virtual void OnShownAgain() = 0;
    // OnActivate, after the screen's results heard of it: the base's unless the screen says.
    virtual void OnActivated(bool active) { TBase::OnActivate(active); }

    // Back past depth history entries (0: to the screen below) with the result; what
    // CScreenManager::GoBack returns.
    template <class TResult>
    int HandBack(int depth, TResult result)
    {
        static_assert(
            !kOpenedByKinds<TOpening>,
            "HandBack: a screen opened by kinds hands back through the kind's opening: HandBackFor");
        static_assert(typed_screen::CheckHandedBack<TResult, TResultsOf<TOpening>>());
        if constexpr (typed_opening::kNames<TResult, TResultsOf<TOpening>>) {
            return typed_screen::GoBackWith(depth, Hold(std::move(result)));
        } else {
            return 0;
        }
    }
    // The same for a screen opened by kinds, with the kind's opening (the alternative it was opened
    // with): the result is one that kind's opening names.
    template <class TKindOpening, class TResult>
    int HandBackFor(const TKindOpening& /*kind*/, int depth, TResult result)
    {
        static_assert(typed_screen::CheckHandedBack<TResult, TResultsOf<TKindOpening>>());
        if constexpr (typed_opening::kNames<TResult, TResultsOf<TKindOpening>>) {
            return typed_screen::GoBackWith(depth, Hold(std::move(result)));
        } else {
            return 0;
        }
    }
    // Back to the receiver registered under TReceiver::kId with the result; what
    // CScreenManager::GoBackToRegistered returns (0, nothing done, when no such screen is there).
    template <Receiver TReceiver, class TResult>
    int HandBackToRegistered(TResult result)
    {
        static_assert(typed_screen::CheckReceived<TResult, TReceiver>());
        return typed_screen::GoBackToRegisteredWith(TReceiver::kId, HoldForReceiver(std::move(result)));
    }
    // Puts the screen of the opening in this one's place (CScreenManager::ReplaceTopScreen): what it
    // hands back goes to this screen's opener, so it hands back nothing this screen's opening does
    // not name.
    template <class TReplacement>
    int ReplaceWith(TReplacement opening)
    {
        static_assert(typed_screen::SCheckReplacement<TResultsOf<TReplacement>, TResultsOf<TOpening>>::value);
        return typed_screen::ReplaceTopWith(screen_registry::MakeScreen(std::move(opening)));
    }
    // Opens the screen of the opening over this one for this screen's opener: what it hands back
    // goes past this screen (a picker's sub-folder, a preview, going back past the pickers), so it
    // hands back nothing this screen's opening does not name.
    template <class TChild>
    int OpenForOpener(TChild opening)
    {
        static_assert(typed_screen::SCheckReplacement<TResultsOf<TChild>, TResultsOf<TOpening>>::value);
        return typed_screen::OpenWith(screen_registry::MakeScreen(std::move(opening)));
    }

private:
    template <class TResult>
    CNavArg* Hold(TResult result)
    {
        auto& holder = std::get<CResultArg<TResult>>(m_holders);
        holder.m_result = std::move(result);
        return &holder;
    }

    template <class TResult>
    CNavArg* HoldForReceiver(TResult result)
    {
        for (const std::unique_ptr<CResultArgBase>& held : m_receiverHolders) {
            if (auto* holder = dynamic_cast<CResultArg<TResult>*>(held.get())) {
                holder->m_result = std::move(result);
                return holder;
            }
        }
        auto holder = std::make_unique<CResultArg<TResult>>();
        holder->m_result = std::move(result);
        return m_receiverHolders.emplace_back(std::move(holder)).get();
    }

    TOpening m_opening;
    bool m_opened = false;
    typename typed_screen::SHolders<TResultsOf<TOpening>>::type m_holders;
    std::vector<std::unique_ptr<CResultArgBase>> m_receiverHolders; // what went to receivers
};
