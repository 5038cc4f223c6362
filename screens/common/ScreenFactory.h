// The screens one area of the program opens in another, each made by a function of its own: an
// area includes the kit and the navigation arguments, never another area's screens. Each function
// makes its screen through the table the program installs at start-up (ScreenFactoryTable.h), and
// returns null before it is installed.
//
// Each returns a new page for the navigation manager (OpenScreen and the like), which owns it
// from then on.
#pragma once

#include "shell/DateStamp.h"

#include "platform/CString.h"
#include "platform/Types.h"

#include <memory>

class CHomeMainResult;
class CImage;
class CPage;
class CImage;
class CScreen;

// The login and home screens.
CPage* NewStartScreen(int autoLogin, const CString& commandLine);
CPage* NewUpdateScreen(int launchMode, const CString& text);
CPage* NewAboutScreen(const CString& appId);
CPage* NewServiceBlockedScreen();
CPage* NewNotificationScreen();
// The home page's own kinds: shown again from the album screens, and a home page whose empty
// owner id means the member's own page (no screen opens one yet).
enum class EHomeKind : int
{
    Return = 16,
    OwnWhenEmpty = 37,
};
CPage* NewHomeScreen();
CPage* NewContactFriendScreen();
// The friend list opened from the guestbook news's tab (the list reads no more than that it was
// given an argument).
enum class EIeumListKind : int
{
    FromGuestbookNews = 4,
};
CPage* NewIeumListScreen();
CPage* NewHomeChoiceScreen();
CPage* NewSaveContactScreen();
// One friend request that another member sent to the signed-in member, as the notification list
// gives it: who asks, the names each of the two would carry, the message, and whether it asks for
// a new relation or new names for an existing one (flag 1 or 3).
struct SIeumRequestOpening
{
    CString requesterId;       // contact_from_id
    CString requesterName;     // contact_from_name
    CString ownName;           // contact_to_name
    CString requesterIeumName; // contact_from_relationname
    CString ownIeumName;       // contact_to_relationname
    int flag = 0;              // contact_flag
    CString message;           // contact_comment

    // A change of the names of an existing relation rather than a new one.
    bool IsChange() const { return flag == 1 || flag == 3; }
};
CPage* NewIeumRequestDetailScreen(SIeumRequestOpening opening);
// The friend request send screen: the member asked, and in confirm mode the names and the
// message entered on the entry page.
struct SIeumSendOpening
{
    CString targetId{};
    CString targetName{};
    int confirm = 0;        // 0 entry mode, otherwise confirm mode
    CString relationTo{};   // the name for the member asked ("relation_to")
    CString relationFrom{}; // the name for oneself ("relation_from")
    CString message{};      // "content"
};
CPage* NewIeumRequestSendScreen(SIeumSendOpening opening);

// The writing tools.
CPage* NewTextInputScreen(CScreen* caller, LPCWSTR title, int singleLine, int inputMode, LPCWSTR initialText,
                          int maxChars, int secretOption, int textRequired);
CPage* NewLineInputScreen(CScreen* caller, LPCWSTR title, int singleLine, int inputMode, LPCWSTR initialText,
                          int maxChars, int secretOption, int textRequired);

// The guestbook, diary and album screens.
// Why a member's guestbook opens: a birthday, a visit, the new comments, the friends' updates, a
// year and a page of it, the owner's menu of the album screens and of the diary list, the form
// that goes back two screens, the contact screen. A birthday, the new comments, the friends'
// updates, the two-back form and the contact screen may ask for the writing form at once.
enum class EGuestbookKind : int
{
    Birthday = 3,
    Visit = 4,
    CommentNews = 5,
    FromIeumUpdates = 6,
    Page = 13,
    FromAlbum = 16,
    FromDiary = 28,
    WriteTwoBack = 36,
    FromContact = 49,
};
// Whose guestbook, and how it opens: the page's year and index (a Page only), the writing form at
// once, the opener's home page data when it has them, the list's filter and the delete mode.
struct SGuestbookOpening
{
    EGuestbookKind kind = EGuestbookKind::Visit;
    CString ownerId{};
    CString ownerName{}; // may be empty
    int year = 0;        // 0: the current year
    int page = 0;        // 0-based
    bool writeAtOnce = false;
    std::shared_ptr<const CHomeMainResult> homeData{};
    int mode = 1; // 0 the member's own entries, 1 every entry
    bool deleteMode = false;
};
CPage* NewGuestbookScreen(SGuestbookOpening opening);
// The diary list: opened from the album screens (its back button goes back without an argument);
// its first page (also the folder screen opened from it); back from a written entry.
enum class EDiaryListKind : int
{
    FromAlbum = 16,
    FirstPage = 28,
    Written = 31,
};
CPage* NewDiaryListScreen(int mode);
CPage* NewDiaryItemScreen(int mode);
// The album list: with a folder number from the photo upload screen, a folder whose name stays,
// opened from the diary list (its back button goes back to the diary).
enum class EAlbumListKind : int
{
    Folder = 17,
    FolderKeptName = 21,
    FromDiary = 28,
};
CPage* NewAlbumListScreen();
// The photo item after a photo taken with the camera was uploaded, and from the news of new
// comments.
enum class EPhotoItemKind : int
{
    AfterCameraUpload = 23,
    FromCommentNews = 25,
};
CPage* NewPhotoItemScreen();
// The photo comments opened with the photo's picture given: by a caller that has the picture
// alone, and by the photo item (its comment badge, and a comment written there); their delete
// mode shown (or a page of them, as the page flag says).
enum class EPhotoCommentsKind : int
{
    PictureGiven = 17,
    WithPhoto = 18,
    Deleting = 25,
};
CPage* NewPhotoCommentsScreen();
CPage* NewAlbumEntryScreen();
// A picture of the phone album shown whole; the kind is the opener's. Its saved selection (a
// CPhotoPathArg) goes to the screen registered under kPhotoSelectionReceiverId: the first phone
// album picker in album mode registers itself and hands the path on to the screen that opened it;
// in the photo-album launch the screen that began the launch (NewAlbumLaunchScreen) takes it.
CPage* NewPhotoDetailScreen(const CString& path, int kind);
inline constexpr int kPhotoSelectionReceiverId = 100;

// The blog screens.
// The blog home shown again from a post's comments.
enum class EBlogHomeKind : int
{
    FromComments = 66,
};
CPage* NewBlogHomeScreen();
// The blog post: the post the write screen wrote, handed back to show it; the post opened from
// the header of its comments.
enum class EBlogPostKind : int
{
    Written = 54,
    FromComments = 66,
};
CPage* NewBlogPostScreen();
// Why a blog guestbook opens: by blog id and name (the new comments, the guestbook news, itself
// reopened), by blog id from the blog's own screens, at a year and a page (itself reopened), from
// the blog profile.
enum class EBlogGuestbookKind : int
{
    ById = 4,
    Blog = 54,
    Page = 61,
    FromProfile = 91,
};
// Whose blog guestbook, and how it opens: the page's year and index (a Page only), the list's
// filter and the delete mode.
struct SBlogGuestbookOpening
{
    EBlogGuestbookKind kind = EBlogGuestbookKind::Blog;
    CString ownerId{};
    CString ownerName{};
    CString ownerHomeId{}; // the owner's home page id
    int year = 0;          // 0: the current year
    int page = 0;          // 0-based
    int mode = 1;          // 0 the member's own entries, 1 every entry
    bool deleteMode = false;
};
CPage* NewBlogGuestbookScreen(SBlogGuestbookOpening opening);

// The photo picker over the phone's camera folder, opened with a CBoardItemArg of an
// EPhotoPickerKind; depth 0
// for the first picker. The chosen picture comes back as a CBoardItemArg of kind
// NAVKIND_PHOTO_PICKED (from the album list: to the photo upload screen in the pickers' place), a
// member who leaves hands back kind NAVKIND_PICKER_FOLDER with an empty picture path.
// Who opened the first photo picker: the album list's upload popup; the photo upload and blog
// write screens; the diary write screen.
enum class EPhotoPickerKind : int
{
    FromAlbumList = 16,
    ForUpload = 20,
    ForDiary = 31,
};
CPage* NewPhotoPickerScreen(int depth);
// The photo upload screen, opened with a CBoardItemArg.
// A picture the camera took, for the photo upload screen.
enum class EPhotoUploadKind : int
{
    PhotoTaken = 23,
};
CPage* NewPhotoUploadScreen();

// The blog's boards and the screens they lead to.
CPage* NewBlogPostListScreen();
// The blog comments: another page of them, or their delete mode, opened by the comments
// themselves.
enum class EBlogCommentsKind : int
{
    Page = 66,
};
CPage* NewBlogCommentsScreen(int replyPermission);
// The blog's photo list given the menu picked in the blog menu picker.
enum class EBlogThumbnailKind : int
{
    MenuPicked = 64,
};
CPage* NewBlogThumbnailScreen();
CPage* NewBlogProfileScreen();
CPage* NewBlogFolderScreen();
CPage* NewBlogPhotoViewerScreen();
CPage* NewBlogWriteScreen(const CString& ownerId, const CString& menuNo);
CPage* NewAlbumFolderScreen();
CPage* NewPhotoDecorateScreen(CImage* photo);
// The diary write screen opened by the diary list with its owner.
enum class EDiaryWriteKind : int
{
    Opened = 28,
};
CPage* NewDiaryWriteScreen(int mode);
// The date the date picker starts from; a stamp that is not set starts it at today (solar).
struct SDatePickOpening
{
    CDateStamp date;
    int lunar = 0; // 1: the date is a lunar one
};
CPage* NewDatePickerScreen(int hideSwitch, SDatePickOpening opening = {});
CPage* NewComposeViewScreen();
CPage* NewTouchContentScreen();
// The whole-screen photo views. The full-screen viewer shows the picture of a CPictureArg (the
// opener keeps it) and hands back a CBoardItemArg of kind NAVKIND_VIEWER_CLOSED; the slideshow is
// opened with the photo item's CBoardItemArg (kind ESlideshowKind::FromPhoto) and hands the
// photo it shows back with no kind (NAVKIND_NONE).
CPage* NewPhotoViewerScreen();
// The slideshow opened from the photo item.
enum class ESlideshowKind : int
{
    FromPhoto = 18,
};
CPage* NewSlideshowScreen();
// Where the photo-album launch begins and ends (the contacts application's part on the desktop):
// it opens the login form of the album launch and takes the launch's end (kPhotoSelectionReceiverId).
// The photo-album launch ended without a picture, handed to the screen that began it.
enum class EAlbumLaunchKind : int
{
    PickCancelled = 100,
};
CPage* NewAlbumLaunchScreen();
// The blog's menu picker over the menus of the blog. Opened without an argument it hands back a
// CBlogMenuPickerResult (screens/blog/BlogMenuPickerResult.h: the menu touched, or code kBack);
// opened with an argument of kind EBlogMenuPickerKind::HandBack it hands back a CBlogMenuPickArg
// (shell/BlogMenuPickArg.h) of kind EBlogThumbnailKind::MenuPicked: the menu touched as its only
// menu and filled 1, or, left with the back button, no menu and filled 0.
// The blog menu picker opened to hand its choice back (the photo list).
enum class EBlogMenuPickerKind : int
{
    HandBack = 62,
};
CPage* NewBlogMenuPickerScreen(const CString& ownerId, const CString& currentMenuName);
