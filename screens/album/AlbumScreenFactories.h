// The album area's makers of the screens other areas open through the kit's factory table
// (screens/common/ScreenFactoryTable.h); each is defined in its screen's own source.
#pragma once

#include "platform/CString.h"

class CPage;
struct SGuestbookOpening;
struct SScreenFactories;

CPage* CreateGuestbookScreen(SGuestbookOpening opening);
CPage* CreateDiaryListScreen(int mode);
CPage* CreateDiaryItemScreen(int mode);
CPage* CreateAlbumListScreen();
CPage* CreatePhotoItemScreen();
CPage* CreatePhotoCommentsScreen();
CPage* CreateAlbumEntryScreen();
CPage* CreatePhotoDetailScreen(const CString& path, int kind);
CPage* CreatePhotoPickerScreen(int depth);
CPage* CreatePhotoUploadScreen();
CPage* CreateAlbumFolderScreen();
CPage* CreateDiaryWriteScreen(int mode);
CPage* CreatePhotoViewerScreen();
CPage* CreateSlideshowScreen();

// Fills the table's entries of this area's screens.
void AddAlbumScreenFactories(SScreenFactories& factories);
