// The blog area's makers of the screens other areas open through the kit's factory table
// (screens/common/ScreenFactoryTable.h); each is defined in its screen's own source.
#pragma once

#include "platform/CString.h"

class CPage;
struct SBlogCommentsOpening;
struct SBlogFolderOpening;
struct SBlogGuestbookOpening;
struct SBlogHomeOpening;
struct SBlogPhotoViewerOpening;
struct SBlogPostListOpening;
struct SBlogPostOpening;
struct SBlogProfileOpening;
struct SBlogThumbnailOpening;
struct SScreenFactories;

CPage* CreateBlogHomeScreen(SBlogHomeOpening opening);
CPage* CreateBlogPostScreen(SBlogPostOpening opening);
CPage* CreateBlogGuestbookScreen(SBlogGuestbookOpening opening);
CPage* CreateBlogPostListScreen(SBlogPostListOpening opening);
CPage* CreateBlogCommentsScreen(int replyPermission, SBlogCommentsOpening opening);
CPage* CreateBlogThumbnailScreen(SBlogThumbnailOpening opening);
CPage* CreateBlogProfileScreen(SBlogProfileOpening opening);
CPage* CreateBlogFolderScreen(SBlogFolderOpening opening);
CPage* CreateBlogPhotoViewerScreen(SBlogPhotoViewerOpening opening);
CPage* CreateBlogWriteScreen(const CString& ownerId, const CString& menuNo);
CPage* CreateBlogMenuPickerScreen(const CString& ownerId, const CString& currentMenuName);

// Fills the table's entries of this area's screens.
void AddBlogScreenFactories(SScreenFactories& factories);
