// CScreenResults: what a screen is handed back, taken by the type it comes as. A screen opens a
// child for its result with the child's opening (made through the registry, ScreenFactory.h) and
// one function for each result the opening names (SResultList, TypedOpening.h); a result that
// means the member left without a choice is named as such, and the opener is then shown again as
// it was:
//
//   m_results.OpenForResult(SAlbumFolderOpening{.kind = EAlbumFolderKind::ForUpload, .ownerId = id},
//                           [this](const SAlbumFolderChosen& folder) { ... },
//                           LeftWithoutChoice<SAlbumFolderLeft>());
//
// An opener that takes one of the named results nowhere does not compile, nor one that takes a
// result the child never hands back, nor one that gives two functions for one result (the second
// would never run). A screen that waits for a child it opened otherwise names the child's opening
// and is checked the same way:
//
//   m_results.AwaitResultsOf<SPhotoDecorateOpening>([this](const SPhotoPath& decorated) { ... });
//
// A screen that receives what a child hands to the screen registered under an id (GoBackToRegistered)
// names the receiver (SReceiver, its id and the results it takes) and a function for each
// (TakeAsReceiver), checked the same way.
//
// The screen's typed base (CTypedScreen, TypedScreen.h) hands every argument after the opening to
// Deliver, which does the one type test the program needs, so the screen itself never casts what it
// is given. A result is the plain struct the child hands back (CTypedScreen::HandBack); the
// function takes that struct, never the holder the navigation manager carried it in.
//
// A wait lasts for as long as the child may hand something back: until the screen is shown again
// (the change to it completes: NoteShown), not until a result arrives. A form kept on top after
// its answer was refused (the opener cancelled the change back to it) and sent again reaches its
// function again, every time. A wait armed while a result is taken (the function opens the next
// child) is for that next child and outlasts the change that brought the result. A result no
// function takes is a fault of the program: Deliver writes "result not taken: <type>" on the debug
// output (the tests fail on it) and drops it, so that the screen is shown again as when its child
// was left without a result and the leaving screen never stays on top.
#pragma once

#include "screens/common/ResultArg.h"
#include "screens/common/ScreenFactory.h"
#include "screens/common/TypedOpening.h"

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

class CPage;

// The start of the debug line of a result no function takes.
inline constexpr const char* kResultNotTakenLine = "result not taken:";

// In OpenForResult: the result is taken as the child left without a choice.
template <class TResult>
struct SLeftWithoutChoice
{};
template <class TResult>
constexpr SLeftWithoutChoice<TResult> LeftWithoutChoice()
{
    return {};
}

// In OpenForResult: the child hands the result past this screen (going back past it, to this
// screen's opener), so no function here takes it. Should it come here all the same, it is a result
// not taken.
template <class TResult>
struct SHandedPast
{};
template <class TResult>
constexpr SHandedPast<TResult> HandedPast()
{
    return {};
}

namespace screen_results {

// The result a function given to OpenForResult takes.
template <class TSignature>
struct SParameterOf;
template <class TReturn, class TParameter>
struct SParameterOf<std::function<TReturn(TParameter)>>
{
    using type = std::remove_cvref_t<TParameter>;
};
template <class TTaker>
struct STakenBy
{
    using type = typename SParameterOf<decltype(std::function{std::declval<TTaker>()})>::type;
};
template <class TResult>
struct STakenBy<SLeftWithoutChoice<TResult>>
{
    using type = TResult;
};
template <class TResult>
struct STakenBy<SHandedPast<TResult>>
{
    using type = TResult;
};
template <class TTaker>
using TTakenBy = typename STakenBy<TTaker>::type;

template <class TResult, class... TTaken>
constexpr bool IsOneOf = (std::is_same_v<TResult, TTaken> || ...);

// One check a result, so that the compiler names the result in its note.
template <class TResult, class... TTaken>
constexpr bool CheckTaken()
{
    static_assert(
        IsOneOf<TResult, TTaken...>,
        "OpenForResult/AwaitResultsOf: the child's opening names a result (TResult) that the opener takes "
        "nowhere: give a function for it, or take it as LeftWithoutChoice<TResult>()");
    return true;
}
template <class TResult, class... TDeclared>
constexpr bool CheckDeclared()
{
    static_assert(
        IsOneOf<TResult, TDeclared...>,
        "OpenForResult/AwaitResultsOf: a function takes a result (TResult) that the child's opening does "
        "not name: the child never hands it back");
    return true;
}
// Each result one function: a second for the same result would never run.
template <class TResult, class... TTaken>
constexpr bool CheckTakenOnce()
{
    static_assert((static_cast<int>(std::is_same_v<TResult, TTaken>) + ...) == 1,
                  "OpenForResult/AwaitResultsOf: two functions take the same result (TResult): the second "
                  "would never run; give one function for each result");
    return true;
}
template <class TList, class... TTaken>
struct SCheck;
template <class... TDeclared, class... TTaken>
struct SCheck<SResultList<TDeclared...>, TTaken...>
{
    static constexpr bool value = (CheckTaken<TDeclared, TTaken...>() && ...) &&
                                  (CheckDeclared<TTaken, TDeclared...>() && ...) &&
                                  (CheckTakenOnce<TTaken, TTaken...>() && ...);
};

} // namespace screen_results

// A screen registered under an id (CScreenManager::RegisterReturnTarget) that children hand results
// to past the screens between (CTypedScreen::HandBackToRegistered): its id and the results it takes.
//
//   struct SPhotoSelectionReceiver
//   {
//       static constexpr int kId = 100;
//       using TResults = SResultList<SPhotoPath>;
//   };
template <class TReceiver>
concept Receiver = typed_opening::NamesResults<TReceiver> && requires
{
    {
        TReceiver::kId
        } -> std::convertible_to<int>;
};

class CScreenResults
{
public:
    template <class TResult>
    using THandler = std::function<void(const TResult&)>;

    // Opens the opening's screen on top of the screen through the navigation manager and waits for
    // its results, each going to the function that takes it. Nothing is awaited when the registry
    // makes no screen or the manager refuses; what the manager returns.
    template <class TOpening, class... TTakers>
    int OpenForResult(TOpening opening, TTakers... takers)
    {
        AwaitResultsOf<TOpening>(std::move(takers)...);
        const int opened = OpenChild(screen_registry::MakeScreen(std::move(opening)));
        if (opened == 0) {
            CancelWait();
        }
        return opened;
    }
    // Puts the opening's screen in the place of the child on top (one this screen opened for its
    // result, which gives its place to the next: a form whose text was taken gives way to the list
    // it was written to) and waits for its results as OpenForResult does.
    template <class TOpening, class... TTakers>
    int ReplaceChildForResult(TOpening opening, TTakers... takers)
    {
        AwaitResultsOf<TOpening>(std::move(takers)...);
        const int replaced = ReplaceChild(screen_registry::MakeScreen(std::move(opening)));
        if (replaced == 0) {
            CancelWait();
        }
        return replaced;
    }
    // Waits for the results of a child opened with a TOpening that the screen opens itself in
    // another way (the kit's pieces that open it), each going to the function that takes it.
    // Checked as OpenForResult is: every result the opening names is taken, once, and no other.
    template <class TOpening, class... TTakers>
    void AwaitResultsOf(TTakers... takers)
    {
        static_assert(typed_opening::NamesResults<TOpening>,
                      "OpenForResult/AwaitResultsOf: the opening names no results (using TResults = "
                      "SResultList<...>;)");
        static_assert(
            screen_results::SCheck<typename TOpening::TResults, screen_results::TTakenBy<TTakers>...>::value);
        m_awaited = {MakeTaker(std::move(takers))...};
        m_armedAt = m_arrivals;
    }
    // For as long as the screen lives, as the receiver registered under TReceiver::kId: each result
    // the receiver names goes to the function that takes it. Checked as OpenForResult is.
    template <Receiver TReceiver, class... TTakers>
    void TakeAsReceiver(TTakers... takers)
    {
        static_assert(screen_results::SCheck<typename TReceiver::TResults,
                                             screen_results::TTakenBy<TTakers>...>::value);
        (m_received.push_back(MakeTaker(std::move(takers))), ...);
    }

    // An argument reached the screen after its opening (the typed base's OnArgs, before Deliver).
    void NoteArrival() { ++m_arrivals; }
    // The screen was shown again (OnActivate): the wait for a child armed before the argument that
    // brought the screen back ends; one armed while it was taken is for the next child.
    void NoteShown()
    {
        if (m_armedAt < m_arrivals) {
            CancelWait();
        }
    }
    // Hands the argument to the awaited function, or to the receiver's function of its type; true
    // when one took it. The wait goes on until the screen is shown again (NoteShown). A result taken
    // as left without a choice, or one no function takes (written on the debug output), is dropped:
    // the argument is null afterwards and the screen goes on as shown again without a result.
    bool Deliver(CNavArg*& argument);
    bool IsWaiting() const { return !m_awaited.empty(); }
    void CancelWait() { m_awaited.clear(); }

private:
    enum class ETaken
    {
        No,
        Taken,
        AsLeft,
    };
    using TTaker = std::function<ETaken(const CNavArg*)>;

    template <class TFunction>
    static TTaker MakeTaker(TFunction function)
    {
        using TArg = screen_results::TTakenBy<TFunction>;
        static_assert(!std::is_base_of_v<CNavArg, TArg>,
                      "a result is a plain struct, not a navigation argument");
        return [function = std::move(function)](const CNavArg* argument) {
            const TArg* typed = Unwrap<TArg>(argument);
            if (typed == nullptr) {
                return ETaken::No;
            }
            function(*typed);
            return ETaken::Taken;
        };
    }
    template <class TResult>
    static TTaker MakeTaker(SLeftWithoutChoice<TResult> /*left*/)
    {
        return [](const CNavArg* argument) {
            return Unwrap<TResult>(argument) != nullptr ? ETaken::AsLeft : ETaken::No;
        };
    }
    template <class TResult>
    static TTaker MakeTaker(SHandedPast<TResult> /*past*/)
    {
        return [](const CNavArg* /*argument*/) { return ETaken::No; };
    }
    // The result the argument carries, when it carries a TArg.
    template <class TArg>
    static const TArg* Unwrap(const CNavArg* argument)
    {
        const auto* held = dynamic_cast<const CResultArg<TArg>*>(argument);
        return held != nullptr ? &held->m_result : nullptr;
    }
    static int OpenChild(CPage* child);
    static int ReplaceChild(CPage* child);
    static void SayNotTaken(const CResultArgBase& result);

    std::vector<TTaker> m_awaited;
    std::vector<TTaker> m_received;
    unsigned m_arrivals = 0; // the arguments given after the opening
    unsigned m_armedAt = 0;  // m_arrivals when the wait was armed
};
