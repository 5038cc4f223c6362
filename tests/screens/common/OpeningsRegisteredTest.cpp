// Every opening a NewScreen of the program is written with has its screen in the filled registry:
// an opening nobody registers makes no screen, and the member's tap then does nothing. Each
// NewScreen notes its opening's type as the program starts (screens/common/ScreenFactory.h), so
// the list is the one the compiler saw, not one kept by hand.
#include "screens/ProgramScreens.h"
#include "screens/common/KitOpenings.h"
#include "screens/common/ScreenFactory.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <typeinfo>

namespace {

TEST(OpeningsRegistered, EveryOpeningGivenToNewScreenHasItsScreen)
{
    InstallScreenFactories();
    std::set<std::string> asked;
    for (const std::type_info* opening : screen_registry::GetOpeningsAskedFor()) {
        const std::string name = screen_registry::ReadableName(*opening);
        asked.insert(name);
        EXPECT_NE(screen_registry::Find(*opening), nullptr)
            << name << " is given to NewScreen, not registered";
    }
    // The list holds the program's openings, of every area, not only a few.
    for (const char* opening : {"SHomeOpening", "SAlbumFolderOpening", "SBlogGuestbookOpening",
                                "SInputOpening<CTextInputScreen>", "SStickerPickerOpening"}) {
        EXPECT_TRUE(asked.contains(opening)) << opening << " is not among the openings asked for";
    }
    EXPECT_GT(asked.size(), 50U);
}

} // namespace
