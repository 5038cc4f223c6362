#include "screens/album/AlbumScreenFactories.h"

#include "screens/album/CameraConfirmScreen.h"
#include "screens/album/DiaryFolderScreen.h"
#include "screens/album/PhotoDetailScreen.h"
#include "screens/album/PhotoFolderPickerScreen.h"
#include "screens/album/PhotoListScreen.h"
#include "screens/album/PhotoPreviewScreen.h"

#include "screens/album/AlbumOpenings.h"
#include "screens/common/ScreenFactory.h"
#include "screens/writing/WritingOpenings.h"

void RegisterAlbumScreens()
{
    RegisterScreen(&CreateGuestbookScreen);
    RegisterScreen(&CreateDiaryListScreen);
    RegisterScreen(&CreateDiaryItemScreen);
    RegisterScreen(&CreateAlbumListScreen);
    RegisterScreen(&CreatePhotoItemScreen);
    RegisterScreen(&CreatePhotoCommentsScreen);
    RegisterScreen<SAlbumEntryOpening>([](SAlbumEntryOpening) { return CreateAlbumEntryScreen(); });
    RegisterScreen<SPhotoDetailOpening>(
        [](SPhotoDetailOpening opening) { return CreatePhotoDetailScreen(opening.path, opening.kind); });
    RegisterScreen<SDownloadedPhotoOpening>([](SDownloadedPhotoOpening opening) -> CPage* {
        return new CPhotoDetailScreen(opening.bytes.data(), static_cast<int>(opening.bytes.size()),
                                      EPhotoDetailKind::Downloaded);
    });
    RegisterScreen(&CreatePhotoPickerScreen);
    RegisterScreen<SPhotoPreviewOpening, CPhotoPreviewScreen>();
    RegisterScreen<SPhotoListOpening, CPhotoListScreen>();
    RegisterScreen<SPhotoFolderPickerOpening>([](SPhotoFolderPickerOpening opening) -> CPage* {
        return new CPhotoFolderPickerScreen(opening.source, opening.ownerId);
    });
    RegisterScreen(&CreatePhotoUploadScreen);
    RegisterScreen(&CreateAlbumFolderScreen);
    RegisterScreen<SDiaryFolderOpening, CDiaryFolderScreen>();
    RegisterScreen<SCameraConfirmOpening, CCameraConfirmScreen>();
    RegisterScreen(&CreateDiaryWriteScreen);
    RegisterScreen(&CreatePhotoViewerScreen);
    RegisterScreen(&CreateSlideshowScreen);
}
