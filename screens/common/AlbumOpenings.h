// The openings of the album area's screens (the guestbook's, the diary list's and the album list's
// are the kit's own, KitOpenings.h), with the named factories the album and blog screens still call.
// Kept in the kit until the second wave of this change moves them to screens/album/AlbumOpenings.h
// and those screens call NewScreen with the openings; the registry (ScreenFactory.h) serves them
// already. To go then: the named factories.
#pragma once

#include "screens/common/KitOpenings.h"
#include "screens/common/ScreenFactory.h"

#include "platform/CString.h"
#include "platform/Types.h"

#include <vector>

class CImage;

// One diary entry's comment page, in its mode (0 normal, 1 delete). With the entry's date the
// opener knows the entry (the comment page, the mood and weather codes and the text are taken as
// they are) and only the comments are fetched; without one the entry is fetched first.
struct SDiaryItemOpening
{
    int mode = 0;
    CString ownerId{};
    CString ownerName{};
    CString folderNo{};
    CString itemNo{};
    CString diaryDate{}; // empty when the opener does not know the entry
    int commentPage = 0; // 0-based
    int faceCode = 0;
    int weatherCode = 0;
    CString content{}; // the entry's text
};
// Why the photo item opens: the friends' updates (its back button hands the place back to them),
// a photo by id (the home page, a deep link: back to the home page), the album list, the
// slideshow, the upload screen (back to the album list), a photo taken with the camera and
// uploaded, the comments, the news of new comments.
enum class EPhotoItemKind : int
{
    FromIeumUpdates = 6,
    ById = 12,
    FromAlbumList = 16,
    FromSlideshow = 19,
    FromUpload = 20,
    AfterCameraUpload = 23,
    FromComments = 24,
    FromCommentNews = 25,
};
// Which photo: the owner, the folder ("0" or empty: asked for by itself) and the photo; the
// opener's list (its folder and page, the friends' updates' friend and page) for the way back.
struct SPhotoItemOpening
{
    EPhotoItemKind kind = EPhotoItemKind::ById;
    CString ownerId{};
    CString ownerName{};
    CString folderNo{};
    CString itemNo{};
    CString photoTitle{};
    CString folderName{};
    int page = 1;
    CString listFolderNo{};
    CString ieumId{};
    int ieumPage = 1;
};
// The photo comments: from the news of new comments and the notifications (the owner, folder and
// photo numbers alone: the screen loads the photo first); with the photo's picture given, by a
// caller that has the picture alone and by the photo item (its comment badge, and a comment written
// there); by the comments themselves, another page of the normal list (page turned) or the delete
// mode (not), and another page of the delete mode (page turned) or the normal list shown again
// after it (not). Any other kind loads the photo first.
enum class EPhotoCommentsKind : int
{
    FromCommentNews = 5,
    PictureGiven = 17,
    WithPhoto = 18,
    FromComments = 24,
    Deleting = 25,
};
struct SPhotoCommentsOpening
{
    EPhotoCommentsKind kind = EPhotoCommentsKind::FromCommentNews;
    CString ownerId{};
    CString ownerName{};
    CString folderNo{};
    CString itemNo{};
    CString folderName{};
    CString photoTitle{};
    CString photoText{};
    CString pictureUrl{};
    std::vector<BYTE> picture{}; // the photo's picture, where the kind gives it
    int page = 0;                // the comments' page; 0 the first
    bool pageTurned = false;     // another page of the list the screen showed
};
// What the photo comments hand their opener when the member leaves the list (the delete mode goes
// back to the list below it with EPhotoCommentsKind::Deleting).
enum class EPhotoCommentsResultKind : int
{
    Left = 24,
};
struct SAlbumEntryOpening
{};
// A picture shown whole: a picture file of the phone (the phone album picker in album mode), or a
// downloaded one. Its saved selection (a CPhotoPathArg) goes to the screen registered under
// kPhotoSelectionReceiverId: the first phone album picker in album mode registers itself and hands
// the path on to the screen that opened it; in the photo-album launch the screen that began the
// launch (NewAlbumLaunchScreen) takes it.
enum class EPhotoDetailKind : int
{
    PhoneFile = 100,
    Downloaded = 102,
};
struct SPhotoDetailOpening
{
    CString path{};
    EPhotoDetailKind kind = EPhotoDetailKind::PhoneFile;
};
inline constexpr int kPhotoSelectionReceiverId = 100;
// The first photo picker over the phone's camera folder, opened for an EPhotoPickerKind. The
// chosen picture comes back as an SPhotoPicked (from the album list: to the photo upload screen in
// the pickers' place), a member who leaves hands back an SPhotoPickerLeft (a picker on a sub-folder
// hands the folder above back with it); both in screens/album/PhotoPickerResult.h.
// Who opened the first photo picker: the album list's upload popup; the photo upload and blog
// write screens; the diary write screen. A picker on a sub-folder stands for none of them where
// its preview is placed (SubFolder).
enum class EPhotoPickerKind : int
{
    FromAlbumList = 16,
    ForUpload = 20,
    SubFolder = 21,
    ForDiary = 31,
};
// Who asked for a photo, and what the pickers hand back with the picture: the owner, the album
// folder and the upload mark. The pickers on the camera folder's sub-folders are opened with their
// phone folder and page too.
struct SPhotoPickerOpening
{
    EPhotoPickerKind origin{};
    CString ownerId{};
    CString folderNo{}; // the album folder the photo is for
    int uploadMark = 0; // 1 when the photo upload screen asked
    CString folder{};   // the phone folder shown; empty: the camera folder
    int page = 0;       // 0-based
};
// What the pickers and their preview hand back: the picture chosen, or a picker left.
enum class EPhotoPickerResultKind : int
{
    Picked = 17,
    Left = 21,
};
// The photo upload screen over a picture of the phone album or one the camera took, for its
// owner's album (an empty owner keeps the member's own).
struct SPhotoUploadOpening
{
    CString ownerId;
    CString photoPath;
};
// An owner's photo album folders: to choose the folder the album list shows, or the one the photo
// upload screen uploads into.
enum class EAlbumFolderKind : int
{
    FromAlbumList = 16,
    ForUpload = 20,
};
struct SAlbumFolderOpening
{
    EAlbumFolderKind kind{};
    CString ownerId{};
    CString ownerName{}; // handed back with the folder chosen for the album list
};
// What the album folder screen hands back: the folder chosen, or, to the photo upload screen, its
// owner alone when the member leaves.
enum class EAlbumFolderResultKind : int
{
    Chosen = 15,
};
// The diary write screen opened by the diary list with its owner, in its mode (0 typed, 1 the
// touch diary).
struct SDiaryWriteOpening
{
    CString ownerId;
    int mode = 0;
};
// The whole-screen photo views. The full-screen viewer shows its own copy of the opener's picture
// and goes back with no result; the slideshow, opened from the photo item, hands the photo it
// shows back as an SSlideshowResult.
struct SPhotoViewerOpening
{
    CImage* picture = nullptr; // not owned: the opener keeps it until the viewer is shown
};
enum class EPhotoViewerResultKind : int
{
    Closed = 22,
};
// The album the slideshow shows and the photo it starts at; the owner's name goes back with the
// photo shown.
struct SSlideshowOpening
{
    CString ownerId{};
    CString ownerName{};
    CString folderNo{}; // "0" or empty: every folder
    CString photoNo{};
};
enum class ESlideshowResultKind : int
{
    Shown = 0,
};
// Where the photo-album launch begins and ends (the contacts application's part on the desktop):
// The photo-album launch ended without a picture, handed to the screen that began it.
enum class EAlbumLaunchKind : int
{
    PickCancelled = 100,
};

// The named factories of the album and blog screens' calls, until they call NewScreen.
inline CPage* NewGuestbookScreen(SGuestbookOpening opening)
{
    return NewScreen(std::move(opening));
}
inline CPage* NewDiaryListScreen(SDiaryListOpening opening)
{
    return NewScreen(std::move(opening));
}
inline CPage* NewAlbumListScreen(SAlbumListOpening opening)
{
    return NewScreen(std::move(opening));
}
inline CPage* NewDiaryItemScreen(SDiaryItemOpening opening)
{
    return NewScreen(std::move(opening));
}
inline CPage* NewPhotoItemScreen(SPhotoItemOpening opening)
{
    return NewScreen(std::move(opening));
}
inline CPage* NewPhotoCommentsScreen(SPhotoCommentsOpening opening)
{
    return NewScreen(std::move(opening));
}
inline CPage* NewAlbumEntryScreen()
{
    return NewScreen(SAlbumEntryOpening{});
}
inline CPage* NewPhotoDetailScreen(const CString& path, EPhotoDetailKind kind)
{
    return NewScreen(SPhotoDetailOpening{.path = path, .kind = kind});
}
inline CPage* NewPhotoPickerScreen(SPhotoPickerOpening opening)
{
    return NewScreen(std::move(opening));
}
inline CPage* NewPhotoUploadScreen(SPhotoUploadOpening opening)
{
    return NewScreen(std::move(opening));
}
inline CPage* NewAlbumFolderScreen(SAlbumFolderOpening opening)
{
    return NewScreen(std::move(opening));
}
inline CPage* NewDiaryWriteScreen(int mode, SDiaryWriteOpening opening)
{
    opening.mode = mode;
    return NewScreen(std::move(opening));
}
inline CPage* NewPhotoViewerScreen(SPhotoViewerOpening opening)
{
    return NewScreen(opening);
}
inline CPage* NewSlideshowScreen(SSlideshowOpening opening)
{
    return NewScreen(std::move(opening));
}
