#include "screens/blog/BlogScreenFactories.h"

#include "screens/common/ScreenFactoryTable.h"

void AddBlogScreenFactories(SScreenFactories& factories)
{
    factories.newBlogHomeScreen = &CreateBlogHomeScreen;
    factories.newBlogPostScreen = &CreateBlogPostScreen;
    factories.newBlogGuestbookScreen = &CreateBlogGuestbookScreen;
    factories.newBlogPostListScreen = &CreateBlogPostListScreen;
    factories.newBlogCommentsScreen = &CreateBlogCommentsScreen;
    factories.newBlogThumbnailScreen = &CreateBlogThumbnailScreen;
    factories.newBlogProfileScreen = &CreateBlogProfileScreen;
    factories.newBlogFolderScreen = &CreateBlogFolderScreen;
    factories.newBlogPhotoViewerScreen = &CreateBlogPhotoViewerScreen;
    factories.newBlogWriteScreen = &CreateBlogWriteScreen;
    factories.newBlogMenuPickerScreen = &CreateBlogMenuPickerScreen;
}
