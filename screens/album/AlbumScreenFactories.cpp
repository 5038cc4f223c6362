/*
 * Ties each album opening type to the screen it opens, so that NewScreen can make the screen from
 * the opening alone. Some openings go through a maker function, whose parameter type names the
 * opening; others name the opening and its screen class as template arguments. The photo item's
 * makers are stamped out from one template, one for each kind.
 */
#include "screens/album/AlbumScreenFactories.h"

#include "screens/album/AlbumListScreen.h"
#include "screens/album/CameraConfirmScreen.h"
#include "screens/album/DiaryFolderScreen.h"
#include "screens/album/DiaryListScreen.h"
#include "screens/album/PhotoDetailScreen.h"
#include "screens/album/PhotoFolderPickerScreen.h"
#include "screens/album/PhotoItemScreen.h"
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
    // SPhotoItemOpening has no kind field: the kind reaches the screen only through the opening's
    // type, which is why the opening is passed on whole.
    return new CPhotoItemScreen(std::move(opening));
}
// The fold registers one maker per kind listed. For example, <ById, FromUpload> makes two
// RegisterScreen calls, in that order; a kind left out gets none.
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
    // Each SDiaryListFor kind is a type of its own, so it needs its own line although all four
    // share one screen class.
    RegisterScreen<SDiaryListFor<EDiaryListKind::ById>, CDiaryListScreen>();
    RegisterScreen<SDiaryListFor<EDiaryListKind::FromIeumUpdates>, CDiaryListScreen>();
    RegisterScreen<SDiaryListFor<EDiaryListKind::EntryNote>, CDiaryListScreen>();
    RegisterScreen<SDiaryListFor<EDiaryListKind::DeleteList>, CDiaryListScreen>();
    RegisterScreen(&CreateDiaryItemScreen);
    RegisterScreen(&CreateAlbumListScreen);
    RegisterScreen<SAlbumListFor<EAlbumListKind::ById>, CAlbumListScreen>();
    RegisterScreen<SAlbumListFor<EAlbumListKind::FromContent>, CAlbumListScreen>();
    RegisterScreen<SAlbumListFor<EAlbumListKind::FromDiary>, CAlbumListScreen>();
    // Keep this list in step with the alternatives of TPhotoItemOpening.
    RegisterPhotoItemKinds<EPhotoItemKind::FromIeumUpdates, EPhotoItemKind::ById,
                           EPhotoItemKind::FromAlbumList, EPhotoItemKind::FromUpload,
                           EPhotoItemKind::FromComments>();
    RegisterScreen(&CreatePhotoCommentsScreen);
    RegisterScreen(&CreateAlbumEntryScreen);
    RegisterScreen(&CreatePhotoDetailScreen);
    RegisterScreen(&CreateDownloadedPhotoScreen);
    RegisterScreen(&CreatePhotoPickerScreen);
    RegisterScreen<SPhotoPreviewOpening, CPhotoPreviewScreen>();
    RegisterScreen<SPhotoListOpening, CPhotoListScreen>();
    RegisterScreen<SPhotoFolderPickerOpening, CPhotoFolderPickerScreen>();
    RegisterScreen(&CreatePhotoUploadScreen);
    RegisterScreen(&CreateAlbumFolderScreen);
    RegisterScreen<SDiaryFolderOpening, CDiaryFolderScreen>();
    RegisterScreen<SCameraConfirmOpening, CCameraConfirmScreen>();
    RegisterScreen(&CreateDiaryWriteScreen);
    RegisterScreen(&CreatePhotoViewerScreen);
    RegisterScreen(&CreateSlideshowScreen);
}
