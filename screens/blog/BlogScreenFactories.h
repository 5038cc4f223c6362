// The blog area's makers of the screens other areas open through the kit's screen registry
// (screens/common/ScreenFactory.h); each is defined in its screen's own source.
#pragma once

#include "platform/CString.h"
#include "screens/blog/BlogOpenings.h"
#include "screens/common/KitOpenings.h"

class CPage;
struct SBlogCommentsOpening;
struct SBlogFolderOpening;
struct SBlogGuestbookOpening;
struct SBlogHomeOpening;
struct SBlogPostListOpening;
struct SBlogCommentNoticeOpening;
struct SBlogPostOpening;
struct SBlogProfileOpening;
struct SBlogThumbnailOpening;

CPage* CreateBlogHomeScreen(SBlogHomeOpening opening);
CPage* CreateBlogPostScreen(SBlogPostOpening opening);
CPage* CreateCommentNoticePostScreen(SBlogCommentNoticeOpening opening);
CPage* CreateBlogGuestbookScreen(SBlogGuestbookOpening opening);
CPage* CreateBlogPostListScreen(SBlogPostListOpening opening);
CPage* CreateBlogCommentsScreen(SBlogCommentsOpening opening);
CPage* CreateBlogThumbnailScreen(SBlogThumbnailOpening opening);
CPage* CreateBlogProfileScreen(SBlogProfileOpening opening);
CPage* CreateBlogFolderScreen(SBlogFolderOpening opening);
CPage* CreateBlogWriteScreen(SBlogWriteOpening opening);
CPage* CreateBlogMenuPickerScreen(SBlogMenuPickerOpening opening);

// Registers this area's screens.
void RegisterBlogScreens();
