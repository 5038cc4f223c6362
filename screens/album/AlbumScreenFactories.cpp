#include "screens/album/AlbumScreenFactories.h"

#include "screens/common/ScreenFactoryTable.h"

void AddAlbumScreenFactories(SScreenFactories& factories)
{
    factories.newGuestbookScreen = &CreateGuestbookScreen;
    factories.newDiaryListScreen = &CreateDiaryListScreen;
    factories.newDiaryItemScreen = &CreateDiaryItemScreen;
    factories.newAlbumListScreen = &CreateAlbumListScreen;
    factories.newPhotoItemScreen = &CreatePhotoItemScreen;
    factories.newPhotoCommentsScreen = &CreatePhotoCommentsScreen;
    factories.newAlbumEntryScreen = &CreateAlbumEntryScreen;
    factories.newPhotoDetailScreen = &CreatePhotoDetailScreen;
    factories.newPhotoPickerScreen = &CreatePhotoPickerScreen;
    factories.newPhotoUploadScreen = &CreatePhotoUploadScreen;
    factories.newAlbumFolderScreen = &CreateAlbumFolderScreen;
    factories.newDiaryWriteScreen = &CreateDiaryWriteScreen;
    factories.newPhotoViewerScreen = &CreatePhotoViewerScreen;
    factories.newSlideshowScreen = &CreateSlideshowScreen;
}
