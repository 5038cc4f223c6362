// The blog area's makers of the screens other areas open through the kit's factory table
// (screens/common/ScreenFactoryTable.h); each is defined in its screen's own source.
#pragma once

#include "platform/CString.h"

class CPage;
struct SBlogGuestbookOpening;
struct SScreenFactories;

CPage* CreateBlogHomeScreen();
CPage* CreateBlogPostScreen();
CPage* CreateBlogGuestbookScreen(SBlogGuestbookOpening opening);
CPage* CreateBlogPostListScreen();
CPage* CreateBlogCommentsScreen(int replyPermission);
CPage* CreateBlogThumbnailScreen();
CPage* CreateBlogProfileScreen();
CPage* CreateBlogFolderScreen();
CPage* CreateBlogPhotoViewerScreen();
CPage* CreateBlogWriteScreen(const CString& ownerId, const CString& menuNo);
CPage* CreateBlogMenuPickerScreen(const CString& ownerId, const CString& currentMenuName);

// Fills the table's entries of this area's screens.
void AddBlogScreenFactories(SScreenFactories& factories);
