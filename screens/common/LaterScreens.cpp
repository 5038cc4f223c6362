// The screens the program does not have yet: each factory function of ScreenFactory.h that no
// screen's own file defines makes a placeholder page here, which names the screen and keeps the
// argument it is opened with. A screen's file takes its function over when the screen is built.
#include "screens/common/PlaceholderScreen.h"
#include "screens/common/ScreenFactory.h"
#include "shell/BlogFolderArg.h"
#include "shell/BlogHomeArg.h"
#include "shell/BlogPhotoArg.h"
#include "shell/BlogPostArg.h"
#include "shell/BoardItemArg.h"
#include "shell/BoardListArg.h"

CPage* NewAlbumEntryScreen()
{
    return new CPlaceholderScreen(u"CAlbumEntryScreen", u"사진첩", nullptr);
}

CPage* NewBlogGuestbookScreen(int /*mode*/, int /*deleteMode*/)
{
    return new CPlaceholderScreen(u"CBlogGuestbookScreen", u"블로그 방명록", &CopyArgumentOf<CBlogPostArg>);
}

CPage* NewBlogCommentsScreen(int /*replyPermission*/)
{
    return new CPlaceholderScreen(u"CBlogCommentsScreen", u"블로그 댓글", &CopyArgumentOf<CBoardItemArg>);
}

CPage* NewBlogProfileScreen()
{
    return new CPlaceholderScreen(u"CBlogProfileScreen", u"블로그 프로필", &CopyArgumentOf<CBlogHomeArg>);
}

CPage* NewBlogFolderScreen()
{
    return new CPlaceholderScreen(u"CBlogFolderScreen", u"폴더선택", &CopyArgumentOf<CBlogFolderArg>);
}

CPage* NewBlogWriteScreen(const CString& ownerId, const CString& /*menuNo*/)
{
    return new CPlaceholderScreen(u"CBlogWriteScreen", u"블로그 글쓰기", nullptr, ownerId);
}

CPage* NewBlogMenuPickerScreen(const CString& ownerId, const CString& /*currentMenu*/)
{
    return new CPlaceholderScreen(u"CBlogMenuPickerScreen", u"메뉴", &CopyArgumentOf<CBlogPhotoArg>, ownerId);
}
