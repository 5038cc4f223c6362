// What a screen is opened with: a small struct declared beside the screen's factory (its opening).
// The factory takes the struct by value and the screen keeps its own copy from the start
// (CTypedScreen, TypedScreen.h), so the opener hands the navigation manager no argument for it and
// the screen casts none.
//
// The opening of a screen that hands something back names every result it can hand back, so that
// its opener cannot forget one (CScreenResults::OpenForResult, ScreenResults.h) and the screen
// hands back nothing else (CTypedScreen::HandBack):
//
//   struct SAlbumFolderOpening
//   {
//       ...
//       using TResults = SResultList<SAlbumFolderChosen, SAlbumFolderLeft>;
//   };
//
// A screen whose one class serves kinds that hand back different results is opened with one
// opening a kind, each naming its own; the screen keeps them as a std::variant of those openings,
// whose results are every kind's.
#pragma once

#include <type_traits>
#include <variant>

// The results a screen hands back, as its opening names them.
template <class... TResult>
struct SResultList
{};

namespace typed_opening {

template <class TOpening>
concept NamesResults = requires
{
    typename TOpening::TResults;
};

template <class TResult, class TList>
struct SNames;
template <class TResult, class... TNamed>
struct SNames<TResult, SResultList<TNamed...>> : std::bool_constant<(std::is_same_v<TResult, TNamed> || ...)>
{};
// Whether the list names the result.
template <class TResult, class TList>
inline constexpr bool kNames = SNames<TResult, TList>::value;

// The list with the result added at its end, unless it names it already.
template <class TList, class TResult>
struct SAdd;
template <class... TNamed, class TResult>
struct SAdd<SResultList<TNamed...>, TResult>
{
    using type = std::conditional_t<kNames<TResult, SResultList<TNamed...>>, SResultList<TNamed...>,
                                    SResultList<TNamed..., TResult>>;
};
// Every result of the lists, each once.
template <class TList, class... TLists>
struct SJoin
{
    using type = TList;
};
template <class TList, class TResult, class... TMore, class... TLists>
struct SJoin<TList, SResultList<TResult, TMore...>, TLists...>
    : SJoin<typename SAdd<TList, TResult>::type, SResultList<TMore...>, TLists...>
{};
template <class TList, class... TLists>
struct SJoin<TList, SResultList<>, TLists...> : SJoin<TList, TLists...>
{};

// What an opening names: none unless it says; a screen opened by kinds, every kind's.
template <class TOpening>
struct SResultsOf
{
    using type = SResultList<>;
};
template <NamesResults TOpening>
struct SResultsOf<TOpening>
{
    using type = typename TOpening::TResults;
};
template <class... TKind>
struct SResultsOf<std::variant<TKind...>>
{
    using type = typename SJoin<SResultList<>, typename SResultsOf<TKind>::type...>::type;
};

template <class TOpening>
struct SKinds : std::false_type
{};
template <class... TKind>
struct SKinds<std::variant<TKind...>> : std::true_type
{};

// Whether every result of the first list is named by the second.
template <class TList, class TNamedBy>
struct SAllNamed;
template <class... TResult, class TNamedBy>
struct SAllNamed<SResultList<TResult...>, TNamedBy> : std::bool_constant<(kNames<TResult, TNamedBy> && ...)>
{};

} // namespace typed_opening

// The results the opening names (for a screen opened by kinds: every kind's).
template <class TOpening>
using TResultsOf = typename typed_opening::SResultsOf<TOpening>::type;
// Whether the screen's opening is one of its kinds' openings (a std::variant of them).
template <class TOpening>
inline constexpr bool kOpenedByKinds = typed_opening::SKinds<TOpening>::value;
