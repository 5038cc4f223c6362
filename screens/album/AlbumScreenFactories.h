// The album area's makers of the screens other areas open through the kit's screen registry
// (screens/common/ScreenFactory.h); each is defined in its screen's own source.
#pragma once

#include "platform/CString.h"
#include "screens/album/AlbumOpenings.h"
#include "screens/common/KitOpenings.h"

// Declares the functions that turn an opening into a new screen, and the one call that enters them
// in the registry. Callers see just CPage, so they need none of the screen classes. Each maker
// takes a different opening type, which lets RegisterScreen tell them apart by signature.
class CPage;
enum class EPhotoDetailKind : int;
struct SAlbumEntryOpening;
struct SAlbumFolderOpening;
struct SAlbumListOpening;
struct SDiaryItemOpening;
struct SDownloadedPhotoOpening;
struct SDiaryListOpening;
struct SDiaryWriteOpening;
struct SGuestbookOpening;
struct SPhotoCommentsOpening;
struct SPhotoDetailOpening;
struct SOpenedPhotoItem;
struct SPhotoPickerOpening;
struct SPhotoUploadOpening;
struct SSlideshowOpening;
struct SPhotoViewerOpening;

// The makers take their opening by value, so that it can be moved on into the new screen.
CPage* CreateGuestbookScreen(SGuestbookOpening opening);
CPage* CreateDiaryListScreen(SDiaryListOpening opening);
CPage* CreateDiaryItemScreen(SDiaryItemOpening opening);
CPage* CreateAlbumListScreen(SAlbumListOpening opening);
CPage* CreatePhotoCommentsScreen(SPhotoCommentsOpening opening);
CPage* CreateAlbumEntryScreen(SAlbumEntryOpening opening);
CPage* CreatePhotoDetailScreen(SPhotoDetailOpening opening);
// This opening carries a whole picture file: move it in, or the bytes are copied.
CPage* CreateDownloadedPhotoScreen(SDownloadedPhotoOpening opening);
CPage* CreatePhotoPickerScreen(SPhotoPickerOpening opening);
CPage* CreatePhotoUploadScreen(SPhotoUploadOpening opening);
CPage* CreateAlbumFolderScreen(SAlbumFolderOpening opening);
CPage* CreateDiaryWriteScreen(SDiaryWriteOpening opening);
CPage* CreatePhotoViewerScreen(SPhotoViewerOpening opening);
CPage* CreateSlideshowScreen(SSlideshowOpening opening);

// Registers this area's screens.
void RegisterAlbumScreens();
