/*
 * Empties the screen registry, then has the four areas add their makers, so a repeated call builds
 * it from scratch.
 */
#include "screens/ProgramScreens.h"

#include "screens/album/AlbumScreenFactories.h"
#include "screens/blog/BlogScreenFactories.h"
#include "screens/common/ScreenFactory.h"
#include "screens/home/HomeScreenFactories.h"
#include "screens/writing/WritingScreenFactories.h"

void InstallScreenFactories()
{
    ClearScreenRegistry();
    RegisterHomeScreens();
    RegisterWritingScreens();
    RegisterAlbumScreens();
    RegisterBlogScreens();
}
