/*
 * Ties the openings for the blog's pages to the code that makes each screen. A maker function is
 * registered by its address and is selected by the opening type it takes, while the two-type form
 * names the opening and the screen class directly.
 */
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
    RegisterScreen(&CreateCommentNoticePostScreen);
    RegisterScreen(&CreateBlogGuestbookScreen);
    // Several openings may lead to one class: CBlogPhotoViewerScreen, for example, is registered
    // below for both SBlogListPhotoOpening and SBlogPostPictureOpening, so each needs its own
    // line.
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
    RegisterScreen(&CreateBlogWriteScreen);
    RegisterScreen(&CreateBlogMenuPickerScreen);
    RegisterScreen<SBlogFolderPickerOpening, CBlogFolderPickerScreen>();
}
