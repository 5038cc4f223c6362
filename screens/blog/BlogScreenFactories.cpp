#include "screens/blog/BlogScreenFactories.h"

#include "screens/blog/BlogCommentsScreen.h"
#include "screens/blog/BlogContactFormScreen.h"
#include "screens/blog/BlogFolderPickerScreen.h"
#include "screens/blog/BlogGuestbookScreen.h"
#include "screens/blog/BlogOpenings.h"
#include "screens/blog/BlogPhotoViewerScreen.h"
#include "screens/common/ScreenFactory.h"

void RegisterBlogScreens()
{
    RegisterScreen(&CreateBlogHomeScreen);
    RegisterScreen(&CreateBlogPostScreen);
    RegisterScreen(&CreateBlogGuestbookScreen);
    RegisterScreen<SBlogGuestbookFromBlogOpening, CBlogGuestbookScreen>();
    RegisterScreen(&CreateBlogPostListScreen);
    RegisterScreen(&CreateBlogCommentsScreen);
    RegisterScreen<SBlogCommentsDeleteOpening, CBlogCommentsScreen>();
    RegisterScreen<SBlogCommentsFromBlogOpening, CBlogCommentsScreen>();
    RegisterScreen(&CreateBlogThumbnailScreen);
    RegisterScreen(&CreateBlogProfileScreen);
    RegisterScreen<SBlogContactFormOpening, CBlogContactFormScreen>();
    RegisterScreen(&CreateBlogFolderScreen);
    RegisterScreen<SBlogListPhotoOpening, CBlogPhotoViewerScreen>();
    RegisterScreen<SBlogPostPictureOpening, CBlogPhotoViewerScreen>();
    RegisterScreen<SBlogWriteOpening>(
        [](SBlogWriteOpening opening) { return CreateBlogWriteScreen(opening.ownerId, opening.menuNo); });
    RegisterScreen<SBlogMenuPickerOpening>([](SBlogMenuPickerOpening opening) {
        return CreateBlogMenuPickerScreen(opening.ownerId, opening.currentMenuName, opening.back);
    });
    RegisterScreen<SBlogFolderPickerOpening>([](SBlogFolderPickerOpening opening) -> CPage* {
        return new CBlogFolderPickerScreen(opening.menu, opening.ownerId, opening.currentFolderName);
    });
}
