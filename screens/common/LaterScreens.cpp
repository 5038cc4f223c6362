// The screens the program does not have yet: each factory function of ScreenFactory.h that no
// screen's own file defines makes a placeholder page here, which names the screen and keeps the
// argument it is opened with. A screen's file takes its function over when the screen is built.
#include "screens/common/PlaceholderScreen.h"
#include "screens/common/ScreenFactory.h"
#include "shell/BlogHomeArg.h"
#include "shell/BlogPostArg.h"
#include "shell/BoardItemArg.h"
#include "shell/BoardListArg.h"
#include "shell/DiaryItemArg.h"

CPage* NewDiaryListScreen(int /*mode*/)
{
    return new CPlaceholderScreen(u"CDiaryListScreen", u"다이어리", &CopyArgumentOf<CBoardListArg>);
}

CPage* NewDiaryItemScreen(int /*mode*/)
{
    return new CPlaceholderScreen(u"CDiaryItemScreen", u"다이어리", &CopyArgumentOf<CDiaryItemArg>);
}

CPage* NewAlbumListScreen()
{
    return new CPlaceholderScreen(u"CAlbumListScreen", u"사진첩", &CopyArgumentOf<CBoardItemArg>);
}

CPage* NewPhotoItemScreen()
{
    return new CPlaceholderScreen(u"CPhotoItemScreen", u"사진", &CopyArgumentOf<CBoardItemArg>);
}

CPage* NewPhotoCommentsScreen()
{
    return new CPlaceholderScreen(u"CPhotoCommentsScreen", u"사진 댓글", &CopyArgumentOf<CBoardItemArg>);
}

CPage* NewAlbumEntryScreen()
{
    return new CPlaceholderScreen(u"CAlbumEntryScreen", u"사진첩", nullptr);
}

CPage* NewBlogHomeScreen()
{
    return new CPlaceholderScreen(u"CBlogHomeScreen", u"블로그", &CopyArgumentOf<CBlogHomeArg>);
}

CPage* NewBlogPostScreen()
{
    return new CPlaceholderScreen(u"CBlogPostScreen", u"블로그 글", &CopyArgumentOf<CBlogPostArg>);
}

CPage* NewBlogGuestbookScreen(int /*mode*/, int /*deleteMode*/)
{
    return new CPlaceholderScreen(u"CBlogGuestbookScreen", u"블로그 방명록", &CopyArgumentOf<CBlogPostArg>);
}

CPage* NewPhotoUploadScreen()
{
    return new CPlaceholderScreen(u"CPhotoUploadScreen", u"사진올리기", &CopyArgumentOf<CBoardItemArg>);
}
