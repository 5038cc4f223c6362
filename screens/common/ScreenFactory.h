// The screen registry: how a screen of one area opens a screen of another without linking it. A
// screen is named by its opening, the struct it is made with (declared where its area publishes it:
// the area's ...Openings.h header, or KitOpenings.h for the screens the kit opens itself):
//
//   GetScreenManager()->OpenScreen(NewScreen(SHomeOpening{.kind = EHomeKind::ById, .ownerId = id}),
//                                  nullptr);
//
// and each area registers, at start-up, what makes its screens from their openings, one line a screen
// in its factories file (InstallScreenFactories, screens/ProgramScreens.h, which the program calls
// as it installs the shell's host):
//
//   RegisterScreen<SHomeOpening, CHomeScreen>();       // new CHomeScreen(opening)
//   RegisterScreen(&CreateBlogHomeScreen);              // a maker function of the opening
//
// NewScreen looks the maker up by the opening's type and returns its new page, which the navigation
// manager owns once it is handed to it (OpenScreen and the like). An opening nobody registered makes
// no screen: NewScreen says so on the debug output and returns null, which the manager does not
// open. All on the UI thread; the registry is filled before the first screen opens.
//
// A screen whose opening names results (TResults, TypedOpening.h) is made only where its results are
// waited for: CScreenResults::OpenForResult, or CTypedScreen::ReplaceWith in the place of a screen
// whose opener takes them. NewScreen of such an opening does not compile. Only where no screen of the
// program lies below it (a launch's screen, a test's) is one made with NewUnawaitedScreen.
#pragma once

#include "screens/common/TypedOpening.h"

#include <any>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

class CPage;

template <class TOpening>
using TScreenMaker = CPage* (*)(TOpening opening);

namespace screen_registry {

// The maker registered for the opening type (an empty std::any: none), and the one replaced.
std::any Put(const std::type_info& opening, std::any maker);
const std::any* Find(const std::type_info& opening);
// A type's name as the program writes it ("SHomeOpening"), for the debug output.
std::string ReadableName(const std::type_info& type);
// The debug line of an opening nobody registered.
void SayUnregistered(const std::type_info& opening);
// Every opening type some NewScreen in the program is written with (noted as the program starts),
// so that a test can check each is registered.
const std::vector<const std::type_info*>& GetOpeningsAskedFor();
bool NoteAskedFor(const std::type_info& opening);
template <class TOpening>
inline const bool kAskedFor = NoteAskedFor(typeid(TOpening));

template <class TOpening, class TScreen>
CPage* Construct(TOpening opening)
{
    return new TScreen(std::move(opening));
}

} // namespace screen_registry

// Registers the maker of the opening's screen (null: none any more); returns the one it replaces.
template <class TOpening>
TScreenMaker<TOpening> RegisterScreen(TScreenMaker<TOpening> maker)
{
    std::any replaced =
        screen_registry::Put(typeid(TOpening), maker != nullptr ? std::any(maker) : std::any());
    return replaced.has_value() ? std::any_cast<TScreenMaker<TOpening>>(replaced) : nullptr;
}
// Registers a screen made with new TScreen(opening).
template <class TOpening, class TScreen>
TScreenMaker<TOpening> RegisterScreen()
{
    return RegisterScreen<TOpening>(&screen_registry::Construct<TOpening, TScreen>);
}

namespace screen_registry {

// The kit's own maker (NewScreen without its check): for OpenForResult and ReplaceWith, which see
// that the results are taken.
template <class TOpening>
CPage* MakeScreen(TOpening opening)
{
    static_cast<void>(kAskedFor<TOpening>);
    const std::any* found = Find(typeid(TOpening));
    if (found == nullptr) {
        SayUnregistered(typeid(TOpening));
        return nullptr;
    }
    return std::any_cast<TScreenMaker<TOpening>>(*found)(std::move(opening));
}

} // namespace screen_registry

// A new page for the opening, or null (said on the debug output) when nobody registered its screen.
template <class TOpening>
CPage* NewScreen(TOpening opening)
{
    static_assert(!typed_opening::NamesResults<TOpening>,
                  "NewScreen: the opening names results: open it with OpenForResult (or ReplaceWith in the "
                  "place of a screen whose opener takes them), so that its results are taken");
    return screen_registry::MakeScreen(std::move(opening));
}
// A new page for an opening that names results, where no screen of the program lies below it to
// take them: a launch's screen, a test's screen over its own page. What it hands back goes to
// whatever is shown again, which waits for none of it.
template <class TOpening>
CPage* NewUnawaitedScreen(TOpening opening)
{
    static_assert(typed_opening::NamesResults<TOpening>,
                  "NewUnawaitedScreen: the opening names no results: NewScreen");
    return screen_registry::MakeScreen(std::move(opening));
}

// Forgets every maker (the kit's own tests start from an empty registry).
void ClearScreenRegistry();
