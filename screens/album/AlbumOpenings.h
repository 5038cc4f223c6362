// The openings of the album area's screens, each made through the registry (ScreenFactory.h):
// NewScreen(SSlideshowOpening{...}). The guestbook's, the diary list's and the album list's are the
// kit's own (KitOpenings.h): the kit opens them too. The photo detail's is the writing tools'
// (WritingOpenings.h): their phone album picker opens it.
#pragma once

#include "screens/common/KitOpenings.h"
#include "screens/common/PhotoKey.h"
#include "screens/common/ScreenFactory.h"
#include "screens/common/TypedOpening.h"

#include "platform/CString.h"
#include "platform/Types.h"

#include <variant>
#include <vector>

struct SAlbumFolderChosen;
struct SDiaryHandedBack;
struct SPhotoBackResult;
struct SPhotoCommentsDeleted;
struct SPhotoCommentsLeft;
struct SPhotoPicked;
struct SPhotoPickerLeft;
struct SAlbumFolderLeft;
struct SSlideshowResult;
struct SDiaryWritten;
class CImage;

// The diary entry screen's mode: the entry with its comments, their delete mode, and (the screen's
// own, no opening carries it) the delete mode once its deletions are over and their notice shown.
enum class EDiaryItemMode : unsigned char
{
    Normal = 0,
    Delete = 1,
    Deleted = 2,
};
// One diary entry's comment page, in its mode. With the entry's date the opener knows the entry
// (the comment page, the mood and weather codes and the text are taken as they are) and only the
// comments are fetched; without one the entry is fetched first.
struct SDiaryItemOpening
{
    EDiaryItemMode mode = EDiaryItemMode::Normal;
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
// The diary list opened for a kind whose way back hands its opener something, the kind part of the
// type so that the opening names it: by id from a home page (the home page's own opening, shown
// again as from the diary), for one entry of the friends' updates (the friend and page they
// select again), for an entry's note on its comment page (the entry, fetched anew), and as the
// delete list over a list (the list below's opening, which shows what is left). The list (its
// kind and page) is what the screen shows; it turns pages and folders in this opening's type, so
// that its way back stays the same. The diary list of any other kind (SDiaryListOpening, the kit's)
// goes back with nothing.
template <EDiaryListKind kKind>
struct SDiaryListResults;
template <>
struct SDiaryListResults<EDiaryListKind::ById>
{
    using type = SResultList<SHomeOpening>;
};
template <>
struct SDiaryListResults<EDiaryListKind::FromIeumUpdates>
{
    using type = SResultList<SDiaryHandedBack>;
};
template <>
struct SDiaryListResults<EDiaryListKind::EntryNote>
{
    using type = SResultList<SDiaryItemOpening>;
};
template <>
struct SDiaryListResults<EDiaryListKind::DeleteList>
{
    using type = SResultList<SDiaryListOpening>;
};
template <EDiaryListKind kKind>
struct SDiaryListFor
{
    SDiaryListOpening list; // its kind kKind as opened

    using TResults = typename SDiaryListResults<kKind>::type;
};
// Every opening the diary list is made with.
using TDiaryListOpening =
    std::variant<SDiaryListOpening, SDiaryListFor<EDiaryListKind::ById>,
                 SDiaryListFor<EDiaryListKind::FromIeumUpdates>, SDiaryListFor<EDiaryListKind::EntryNote>,
                 SDiaryListFor<EDiaryListKind::DeleteList>>;
// The album list opened for a kind whose way back hands its opener its own opening to show again:
// by id from a home page (the home page's, as returned to), from the guestbook's menu (the
// guestbook's, as from the album) and from the diary list's menu (the diary list's, as from the
// album). It turns pages and folders in this opening's type. The album list of any other kind
// (SAlbumListOpening, the kit's) goes back with nothing.
template <EAlbumListKind kKind>
struct SAlbumListResults;
template <>
struct SAlbumListResults<EAlbumListKind::ById>
{
    using type = SResultList<SHomeOpening>;
};
template <>
struct SAlbumListResults<EAlbumListKind::FromContent>
{
    using type = SResultList<SGuestbookOpening>;
};
template <>
struct SAlbumListResults<EAlbumListKind::FromDiary>
{
    using type = SResultList<SDiaryListOpening>;
};
template <EAlbumListKind kKind>
struct SAlbumListFor
{
    SAlbumListOpening list; // its kind kKind

    using TResults = typename SAlbumListResults<kKind>::type;
};
// The album list registered under its id (it registers each time it is on top), to be handed back
// to past the screens above it: the upload screen cancelled hands it what to show, the photo
// uploaded (which took the upload screen's place) the list it goes back to.
struct SAlbumListReceiver
{
    static constexpr int kId = 16;

    using TResults = SResultList<SAlbumListOpening, SPhotoBackResult>;
};
// Every opening the album list is made with.
using TAlbumListOpening =
    std::variant<SAlbumListOpening, SAlbumListFor<EAlbumListKind::ById>,
                 SAlbumListFor<EAlbumListKind::FromContent>, SAlbumListFor<EAlbumListKind::FromDiary>>;
// A downloaded picture shown whole on the photo detail screen (titled "상세보기"): the opening owns
// the picture file's bytes, which the screen decodes as it is made.
struct SDownloadedPhotoOpening
{
    std::vector<BYTE> bytes;
};
// Why the photo item opens: the friends' updates (its back button hands the place back to them),
// a photo by id (the home page, a deep link: back to the home page), the album list, the upload
// screen (back to the album list), the comments' header.
enum class EPhotoItemKind : int
{
    FromIeumUpdates = 6,
    ById = 12,
    FromAlbumList = 16,
    FromUpload = 20,
    FromComments = 24,
};
// What the photo item hands back when the member leaves it, by the kind it was opened for: the
// photo and the list it came from (SPhotoBackResult, PhotoBackResult.h), or, for a photo by id,
// the home page's own opening (the home page shown again). The photo uploaded hands its opener
// nothing: it goes back to the album list below its upload form (SAlbumListReceiver), and without
// one there back with nothing.
template <EPhotoItemKind kKind>
struct SPhotoItemResults
{
    using type = SResultList<SPhotoBackResult>;
};
template <>
struct SPhotoItemResults<EPhotoItemKind::ById>
{
    using type = SResultList<SHomeOpening>;
};
template <>
struct SPhotoItemResults<EPhotoItemKind::FromUpload>
{
    using type = SResultList<>;
};
// The photo item's opening as the screen keeps it, its kind a value: which photo; of what is shown
// of it, the screen takes the folder's name (from a list) or the title (from the comments) and
// fetches the rest; the opener's list (its folder and page, the friends' updates' friend and page)
// for the way back.
struct SOpenedPhotoItem
{
    EPhotoItemKind kind = EPhotoItemKind::ById;
    SPhotoKey key{};
    SPhotoShown shown{};
    SPhotoListPlace list{};
};
// The photo item opened for one kind, the kind part of its type so that the opening names what
// the photo goes back with: NewScreen(SPhotoItemOpening<EPhotoItemKind::FromAlbumList>{...}).
template <EPhotoItemKind kKind>
struct SPhotoItemOpening
{
    SPhotoKey key{};
    SPhotoShown shown{};
    SPhotoListPlace list{};

    using TResults = typename SPhotoItemResults<kKind>::type;

    SOpenedPhotoItem Opened() const { return {.kind = kKind, .key = key, .shown = shown, .list = list}; }
};
// Every opening the photo item is made with.
using TPhotoItemOpening =
    std::variant<SPhotoItemOpening<EPhotoItemKind::FromIeumUpdates>, SPhotoItemOpening<EPhotoItemKind::ById>,
                 SPhotoItemOpening<EPhotoItemKind::FromAlbumList>,
                 SPhotoItemOpening<EPhotoItemKind::FromUpload>,
                 SPhotoItemOpening<EPhotoItemKind::FromComments>>;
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
    SPhotoKey key{};
    SPhotoShown shown{};     // its picture taken where the kind gives it
    int page = 0;            // the comments' page; 0 the first
    bool pageTurned = false; // another page of the list the screen showed
    // Left, the comments hand back the photo they showed; their delete mode, done or stopped,
    // hands it back as deleted (to the comments below it, or past them to the photo).
    using TResults = SResultList<SPhotoCommentsLeft, SPhotoCommentsDeleted>;
};
struct SAlbumEntryOpening
{};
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
// The photo-album launch's source of photos: the member's album folders or blog menus.
enum class ELaunchPhotoSource : int
{
    Album = 101,
    Blog = 104,
};
// The folders (album) or menus (blog) of an owner, offered by the photo-album launch.
struct SPhotoFolderPickerOpening
{
    ELaunchPhotoSource source = ELaunchPhotoSource::Album;
    CString ownerId{};
};
// The page of photos shown: an album folder (album mode) or a blog menu (blog mode).
struct SPhotoListOpening
{
    ELaunchPhotoSource source = ELaunchPhotoSource::Album;
    CString ownerId{};  // album mode: the album's owner
    CString folderNo{}; // album mode: the folder
    CString menuNo{};   // blog mode: the menu
    CString name{};     // the folder's or the menu's name
    int page = 1;       // 1-based
};
// Who asked for a photo, and what the pickers hand back with the picture: the owner, the album
// folder and the upload mark. The pickers on the camera folder's sub-folders are opened with their
// phone folder and page too, and with their depth: the pickers stacked between them and the screen
// that opened the first one (0: the first picker).
struct SPhotoPickerOpening
{
    EPhotoPickerKind origin{};
    CString ownerId{};
    CString folderNo{}; // the album folder the photo is for
    int uploadMark = 0; // 1 when the photo upload screen asked
    CString folder{};   // the phone folder shown; empty: the camera folder
    int page = 0;       // 0-based
    int depth = 0;

    using TResults = SResultList<SPhotoPicked, SPhotoPickerLeft>;
};
// The photo upload screen over a picture of the phone album or one the camera took, for its
// owner's album (an empty owner keeps the member's own).
struct SPhotoUploadOpening
{
    CString ownerId{};
    CString photoPath{};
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

    using TResults = SResultList<SAlbumFolderChosen, SAlbumFolderLeft>;
};
// The diary write screen opened by the diary list with its owner, in its mode (0 typed, 1 the
// touch diary).
// What the diary write form writes: a typed text (with a photo) or a page drawn by hand.
enum class EDiaryWriteMode : unsigned char
{
    Typed = 0,
    Handwriting = 1,
};
// Written, the form hands back the folder the entry went into (SDiaryWritten, DiaryWriteScreen.h).
struct SDiaryWriteOpening
{
    CString ownerId;
    EDiaryWriteMode mode = EDiaryWriteMode::Typed;

    using TResults = SResultList<SDiaryWritten>;
};
// The whole-screen photo views. The full-screen viewer shows its own copy of the opener's picture
// and goes back with no result; the slideshow, opened from the photo item, hands the photo it
// shows back as an SSlideshowResult.
struct SPhotoViewerOpening
{
    CImage* picture = nullptr; // not owned: the opener keeps it until the viewer is shown
};
// The album the slideshow shows and the photo it starts at; the owner's name goes back with the
// photo shown.
struct SSlideshowOpening
{
    SPhotoKey key{}; // its folder "0" or empty: every folder

    using TResults = SResultList<SSlideshowResult>;
};
