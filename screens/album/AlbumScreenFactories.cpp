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

namespace {

// The photo item for each kind it opens for.
template <EPhotoItemKind kKind>
CPage* CreatePhotoItemFor(SPhotoItemOpening<kKind> opening)
{
    return CreatePhotoItemScreen(opening.Opened());
}
template <EPhotoItemKind... kKinds>
void RegisterPhotoItemKinds()
{
    (RegisterScreen(&CreatePhotoItemFor<kKinds>), ...);
}

} // namespace

void RegisterAlbumScreens()
{
    RegisterScreen(&CreateGuestbookScreen);
    RegisterScreen(&CreateDiaryListScreen);
    RegisterScreen(&CreateDiaryItemScreen);
    RegisterScreen(&CreateAlbumListScreen);
    RegisterPhotoItemKinds<EPhotoItemKind::FromIeumUpdates, EPhotoItemKind::ById,
                           EPhotoItemKind::FromAlbumList, EPhotoItemKind::FromSlideshow,
                           EPhotoItemKind::FromUpload, EPhotoItemKind::AfterCameraUpload,
                           EPhotoItemKind::FromComments, EPhotoItemKind::FromCommentNews>();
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
