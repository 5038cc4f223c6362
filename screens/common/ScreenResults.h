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
// result the child never hands back. A screen that waits for a child it opened otherwise, or again
// for one still open, names the child's opening and is checked the same way:
//
//   m_results.AwaitResultsOf<STextInputOpening>([this](const CInputResult& again) { ... });
//
// A screen may also name a function for each result type it can be shown again with (OnReturn).
// Its OnArgs hands every argument after the opening to Deliver, which does the one type test the
// program needs, so the screen itself never casts what it is given.
//
// A result is the plain struct the child hands back through its CScreenReturn (ScreenReturn.h);
// the function takes that struct, never the holder the navigation manager carried it in.
//
// A wait lasts until the screen is next given an argument: a result the wait takes goes to its
// function; anything else (none at all when the child was left without a result) ends the wait and
// goes on to the standing OnReturn functions. A result no function takes is a fault of the
// program: Deliver writes "result not taken: <type>" on the debug output (the tests fail on it)
// and drops it, so that the screen is shown again as when its child was left without a result and
// the leaving screen never stays on top.
#pragma once

#include "screens/common/ResultArg.h"
#include "screens/common/ScreenFactory.h"
#include "screens/common/TypedOpening.h"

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
template <class TTaker>
using TTakenBy = typename STakenBy<TTaker>::type;

template <class TOpening>
concept NamesResults = requires
{
    typename TOpening::TResults;
};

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
template <class TList, class... TTaken>
struct SCheck;
template <class... TDeclared, class... TTaken>
struct SCheck<SResultList<TDeclared...>, TTaken...>
{
    static constexpr bool value =
        (CheckTaken<TDeclared, TTaken...>() && ...) && (CheckDeclared<TTaken, TDeclared...>() && ...);
};

} // namespace screen_results

class CScreenResults
{
public:
    template <class TResult>
    using THandler = std::function<void(const TResult&)>;

    // Opens the opening's screen on top of the screen through the navigation manager and waits for
    // one of its results, each going to the function that takes it. Nothing is awaited when the
    // registry makes no screen or the manager refuses; what the manager returns.
    template <class TOpening, class... TTakers>
    int OpenForResult(TOpening opening, TTakers... takers)
    {
        AwaitResultsOf<TOpening>(std::move(takers)...);
        const int opened = OpenChild(NewScreen(std::move(opening)));
        if (opened == 0) {
            CancelWait();
        }
        return opened;
    }
    // Waits for the results of a child opened with a TOpening that is already open or that the
    // screen opens itself (an overlay, a screen opened in place of another, the same child asked
    // again after its answer was refused), each going to the function that takes it. Checked as
    // OpenForResult is: every result the opening names is taken, and no other.
    template <class TOpening, class... TTakers>
    void AwaitResultsOf(TTakers... takers)
    {
        static_assert(screen_results::NamesResults<TOpening>,
                      "OpenForResult/AwaitResultsOf: the opening names no results (using TResults = "
                      "SResultList<...>;)");
        static_assert(
            screen_results::SCheck<typename TOpening::TResults, screen_results::TTakenBy<TTakers>...>::value);
        m_awaited = {MakeTaker(std::move(takers))...};
    }
    // For as long as the screen lives: a TArg the screen is shown again with goes to onReturn.
    template <class TArg>
    void OnReturn(THandler<TArg> onReturn)
    {
        m_returns.push_back(MakeTaker(std::move(onReturn)));
    }

    // Hands the argument to the awaited function or to the first standing one of its type; true
    // when one took it. The wait ends either way. A result taken as left without a choice, or one
    // no function takes (written on the debug output), is dropped: the argument is null afterwards
    // and the screen goes on as shown again without a result.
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
    // The result the argument carries, when it carries a TArg.
    template <class TArg>
    static const TArg* Unwrap(const CNavArg* argument)
    {
        const auto* held = dynamic_cast<const CResultArg<TArg>*>(argument);
        return held != nullptr ? &held->m_result : nullptr;
    }
    static int OpenChild(CPage* child);
    static void SayNotTaken(const CResultArgBase& result);

    std::vector<TTaker> m_awaited;
    std::vector<TTaker> m_returns;
};
