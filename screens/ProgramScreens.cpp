#include "screens/ProgramScreens.h"

#include "screens/album/AlbumScreenFactories.h"
#include "screens/blog/BlogScreenFactories.h"
#include "screens/common/ScreenFactoryTable.h"
#include "screens/home/HomeScreenFactories.h"
#include "screens/writing/WritingScreenFactories.h"

void InstallScreenFactories()
{
    SScreenFactories factories;
    AddHomeScreenFactories(factories);
    AddWritingScreenFactories(factories);
    AddAlbumScreenFactories(factories);
    AddBlogScreenFactories(factories);
    SetScreenFactories(factories);
}
