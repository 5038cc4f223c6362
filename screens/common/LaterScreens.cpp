// The screens the program does not have yet: each factory function of ScreenFactory.h that no
// screen's own file defines makes a placeholder page here, which names the screen and keeps the
// argument it is opened with. A screen's file takes its function over when the screen is built.
#include "screens/common/PlaceholderScreen.h"
#include "screens/common/ScreenFactory.h"
#include "shell/BlogPhotoArg.h"

CPage* NewBlogThumbnailScreen()
{
    return new CPlaceholderScreen(u"CBlogThumbnailScreen", u"사진만보기", &CopyArgumentOf<CBlogPhotoArg>);
}

CPage* NewBlogPhotoViewerScreen()
{
    return new CPlaceholderScreen(u"CBlogPhotoViewerScreen", u"블로그 사진", &CopyArgumentOf<CBlogPhotoArg>);
}
