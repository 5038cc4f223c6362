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
#pragma once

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

// A new page for the opening, or null (said on the debug output) when nobody registered its screen.
template <class TOpening>
CPage* NewScreen(TOpening opening)
{
    static_cast<void>(screen_registry::kAskedFor<TOpening>);
    const std::any* found = screen_registry::Find(typeid(TOpening));
    if (found == nullptr) {
        screen_registry::SayUnregistered(typeid(TOpening));
        return nullptr;
    }
    return std::any_cast<TScreenMaker<TOpening>>(*found)(std::move(opening));
}

// Forgets every maker (the kit's own tests start from an empty registry).
void ClearScreenRegistry();
