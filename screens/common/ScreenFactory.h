// The screens one area of the program opens in another, each made by a function of its own: an
// area includes the kit and the navigation arguments, never another area's screens. Each function
// makes its screen through the table the program installs at start-up (ScreenFactoryTable.h), and
// returns null before it is installed.
//
// Each returns a new page for the navigation manager (OpenScreen and the like), which owns it
// from then on.
#pragma once

#include "shell/DateStamp.h"

#include "service/xml/IeumGroup.h"

#include "platform/CString.h"
#include "platform/SimpleArray.h"
#include "platform/Types.h"

#include <memory>
#include <vector>

class CHomeMainResult;
class CImage;
class CNavArg;
class CPage;
class CImage;
class CScreen;

// The login and home screens.
CPage* NewStartScreen(int autoLogin, const CString& commandLine);
CPage* NewUpdateScreen(int launchMode, const CString& text);
CPage* NewAboutScreen(const CString& appId);
// The service's block: the answer's block code and the address of its captcha picture.
struct SServiceBlockOpening
{
    CString blockCode{};
    CString imagePath{};
};
CPage* NewServiceBlockedScreen(SServiceBlockOpening opening);
// Why the news screen opens: the news alone (a tab, the home factory, a launch), or as the
// program's landing after the start or a login, where nothing below it can be used, so that a
// failed opening still shows the screen with its bars.
enum class ENotificationKind : int
{
    News = 0,
    Landing = 111,
};
CPage* NewNotificationScreen(ENotificationKind kind = ENotificationKind::News);
// Whose home page and how it is left. For ById, FromContent, Return (shown again from the album
// screens), DiaryList, OwnWhenEmpty (no screen opens one yet) and FromContact an empty owner id
// means the member's own page (the blog's id when "TidBlogMe" is set); the others name the owner.
// HandBack hands the opener's record back when the member leaves; DeepLink (opened from outside
// the program) ends the program when left.
enum class EHomeKind : int
{
    FromIeumUpdates = 6,
    AsGiven = 10,
    HandBack = 11,
    ById = 12,
    FromContent = 13,
    Return = 16,
    DiaryList = 35,
    OwnWhenEmpty = 37,
    FromContact = 49,
    DeepLink = 92,
};
struct SHomeOpening
{
    EHomeKind kind{};
    CString ownerId{};
    CNavArg* handBack = nullptr; // not owned: the opener's record (HandBack), which outlives the page
};
CPage* NewHomeScreen(SHomeOpening opening);
// The owner of a home page reached from the home page or the guestbook, with the opener's home
// page data (null when it gave none).
enum class EContactFriendKind : int
{
    ById = 12,
    FromGuestbook = 50,
};
struct SContactFriendOpening
{
    EContactFriendKind kind{};
    CString ownerId{};
    std::shared_ptr<const CHomeMainResult> homeData{};
};
CPage* NewContactFriendScreen(SContactFriendOpening opening);
// The friend list opened from the guestbook news's tab or a content screen's tab (a kind the list
// does not read: every tab opens it at its start).
enum class EIeumListKind : int
{
    FromGuestbookNews = 4,
    FromContent = 13,
};
// The friend list's group tab (0: "전체"), page and tab strip page (1: its first), and the groups the
// opener already knows (none: the list's answer brings them).
struct SIeumListOpening
{
    int group = 0;
    int page = 1;
    int firstStripPage = 1;
    CSimpleArray<CIeumGroup> groups{};
};
CPage* NewIeumListScreen(SIeumListOpening opening);
// A person whose main home is not the page a comment of the news belongs to: the person, the
// board's label, and 1 when the person's main home is the blog.
struct SHomeChoiceOpening
{
    CString personId{};
    CString personName{};
    CString boardLabel{};
    int blogIsHome = 0;
};
CPage* NewHomeChoiceScreen(SHomeChoiceOpening opening);
// A friend saved into the phone's contacts, from the friend list or the contact-a-friend screen:
// the friend's member id.
enum class ESaveContactKind : int
{
    FromFriendList = 37,
    FromContactScreen = 41,
};
struct SSaveContactOpening
{
    ESaveContactKind kind{};
    CString memberId{};
};
CPage* NewSaveContactScreen(SSaveContactOpening opening);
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
// Why the diary list opens: the friends' updates, a notification or a deep link (Launched) and an
// entry's note show the entry named alone; by id from a home page, from a content screen's menu,
// from the contact screen; from the album screens (its back button goes back without an
// argument); its first page (also the list handed back to by a list above it), a page chosen in
// its navigator, back from a written entry; a folder chosen (on the folder screen, or the whole
// folder of an entry shown alone: its first page without the folders asked for again); the delete
// list.
enum class EDiaryListKind : int
{
    FromIeumUpdates = 6,
    ById = 12,
    FromContent = 13,
    FromAlbum = 16,
    FirstPage = 28,
    Page = 29,
    Written = 31,
    EntryNote = 32,
    FolderChosen = 33,
    DeleteList = 34,
    Launched = 35,
    FromContact = 49,
};
// Whose diary and how it opens: the mode (0 the list, 1 the delete list), the folder (empty: every
// folder) and its name (empty: "전체보기"), the entry shown alone and the page (Page only).
struct SDiaryListOpening
{
    EDiaryListKind kind = EDiaryListKind::ById;
    int mode = 0;
    CString ownerId{};
    CString ownerName{};
    CString folderNo{};
    CString folderName{};
    CString itemNo{};
    int page = 1; // 1-based
};
CPage* NewDiaryListScreen(SDiaryListOpening opening);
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
CPage* NewDiaryItemScreen(SDiaryItemOpening opening);
// Why the album list opens: a member's album by id (the home page; its back button turns to the
// first page, then goes back to the home page), from a content screen's menu (back to the
// guestbook), another page of the list, a folder of it, the photo item's album tab, the upload
// screen, a folder whose name stays, the diary list's menu (back to the diary) and the contact
// screen (every folder).
enum class EAlbumListKind : int
{
    ById = 12,
    FromContent = 13,
    FromAlbumList = 16,
    Folder = 17,
    FromPhoto = 18,
    FromUpload = 20,
    FolderKeptName = 21,
    FromDiary = 28,
    FromContact = 49,
};
// Whose album and what of it: the folder (empty: the album's folders are asked for and one chosen),
// its name, and the page.
struct SAlbumListOpening
{
    EAlbumListKind kind = EAlbumListKind::FromContent;
    CString ownerId{};
    CString ownerName{};
    CString folderNo{};
    CString folderName{};
    int page = 0; // 1-based; 0 the first
};
CPage* NewAlbumListScreen(SAlbumListOpening opening);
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
CPage* NewPhotoItemScreen(SPhotoItemOpening opening);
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
CPage* NewPhotoCommentsScreen(SPhotoCommentsOpening opening);
// What the photo comments hand their opener when the member leaves the list (the delete mode goes
// back to the list below it with EPhotoCommentsKind::Deleting).
enum class EPhotoCommentsResultKind : int
{
    Left = 24,
};
CPage* NewAlbumEntryScreen();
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
CPage* NewPhotoDetailScreen(const CString& path, EPhotoDetailKind kind);
inline constexpr int kPhotoSelectionReceiverId = 100;

// The blog screens.
// Why the blog home opens: from a main-id answer or an owner's page by id, from the content
// screens, by blog id (a deep link, the blog menus, the member's own blog), shown again from a
// post's comments. An empty owner id means the member's own blog ("TidBlogMe"); the owner's name,
// where the opener knows it, stands until the blog's answer names the owner.
enum class EBlogHomeKind : int
{
    ById = 12,
    FromContent = 13,
    Blog = 54,
    FromComments = 66,
};
struct SBlogHomeOpening
{
    EBlogHomeKind kind = EBlogHomeKind::Blog;
    CString ownerId{};
    CString ownerName{};
    int backValue = 0; // the opener's number, kept by the blog home (the news's page)
};
CPage* NewBlogHomeScreen(SBlogHomeOpening opening);
// The blog post: the post the write screen wrote, handed back to show it (also a post by blog id);
// a post shown; a comment notice's post, which goes on to its comments without showing itself;
// the post opened from the header of its comments; the write screen opened at once (the menu the
// new post goes to), the post screen leaving when it is left.
enum class EBlogPostKind : int
{
    Written = 54,
    Post = 56,
    FromComment = 59,
    FromCommentReply = 60,
    FromComments = 66,
    WriteFirst = 68,
};
struct SBlogPostOpening
{
    EBlogPostKind kind = EBlogPostKind::Post;
    CString blogId{};
    CString postNo{};
    CString ownerName{};
    CString ownerHomeId{};
    CString menuNo{}; // WriteFirst: the menu to preselect
};
CPage* NewBlogPostScreen(SBlogPostOpening opening);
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
// What the blog guestbook hands the screen below when it is left from its first page (unless it
// was opened by blog id): whose blog it showed.
enum class EBlogGuestbookResultKind : int
{
    Left = 13,
};

// The first photo picker over the phone's camera folder, opened for an EPhotoPickerKind. The
// chosen picture comes back as a CBoardItemArg of kind
// EPhotoPickerResultKind::Picked (from the album list: to the photo upload screen in the pickers'
// place), a member who leaves hands back kind EPhotoPickerResultKind::Left with an empty picture
// path (a picker on a sub-folder hands the folder above back with that kind).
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
CPage* NewPhotoPickerScreen(SPhotoPickerOpening opening);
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
CPage* NewPhotoUploadScreen(SPhotoUploadOpening opening);

// The blog's boards and the screens they lead to.
// A page of the posts of a blog menu, or of one of its folders ("0" or empty: the whole menu), with
// the blog's owner.
struct SBlogPostListOpening
{
    CString blogId{};
    CString menuNo{};
    CString menuName{};
    CString folderNo{};
    CString folderName{};
    int page = 1;
    CString ownerName{};
    CString ownerHomeId{};
};
CPage* NewBlogPostListScreen(SBlogPostListOpening opening);
// The blog comments of a post: from the blog home, a post list's post, a post's comment reply
// notice, a post or a post list after a comment was written, a post that goes back plainly; and
// another page of them, or their delete mode, opened by the comments themselves. Any other kind
// is refused with a warning. A reply permission other than 0 gives every comment a reply button.
enum class EBlogCommentsKind : int
{
    FromBlog = 54,
    FromPostList = 56,
    CommentReply = 60,
    FromPost = 65,
    Page = 66,
    PlainBack = 67,
};
struct SBlogCommentsOpening
{
    EBlogCommentsKind kind = EBlogCommentsKind::FromPost;
    CString ownerId{}; // the blog's
    CString ownerName{};
    CString ownerHomeId{}; // the owner's home-page id, where the opener knows it
    CString postNo{};
    CString postTitle{};
    CString summary{}; // of the post, for the header
    int page = 1;
    bool deleteMode = false; // kind Page: the delete mode rather than another page of the list
};
CPage* NewBlogCommentsScreen(int replyPermission, SBlogCommentsOpening opening);
// The blog's photo list shown again at a page of a blog (its owner and page), or given the menu
// picked in the blog menu picker.
enum class EBlogThumbnailKind : int
{
    BlogPage = 54,
    MenuPicked = 64,
};
// The blog's photo list: a page of the photos of a menu; without a menu, of the blog's first
// ordinary one.
struct SBlogThumbnailOpening
{
    CString blogId{};
    CString ownerName{};
    CString ownerHomeId{};
    CString menuNo{};
    CString menuName{};
    int page = 1;
};
CPage* NewBlogThumbnailScreen(SBlogThumbnailOpening opening);
// The blog owner's profile: the blog, its owner's name and the owner's member id.
struct SBlogProfileOpening
{
    CString blogId{};
    CString ownerName{};
    CString ownerHomeId{};
};
CPage* NewBlogProfileScreen(SBlogProfileOpening opening);
// The folder selection of a blog menu: the blog, the menu and the owner, which the chosen board
// carries back.
struct SBlogFolderOpening
{
    CString blogId{};
    CString menuNo{};
    CString menuName{};
    CString ownerName{};
    CString ownerHomeId{};
};
CPage* NewBlogFolderScreen(SBlogFolderOpening opening);
// What the folder selection hands back: the board chosen.
enum class EBlogFolderResultKind : int
{
    Chosen = 64,
};
// The blog photo viewer: a photo of the blog's photo list (the list's page, menu and the photo's
// index on the page), or one picture of a post (its address, the post's number and title).
enum class EBlogPhotoViewerKind : int
{
    ListPhoto = 62,
    PostPicture = 65,
};
struct SBlogPhotoViewerOpening
{
    EBlogPhotoViewerKind kind = EBlogPhotoViewerKind::ListPhoto;
    CString blogId{};
    CString ownerName{};
    CString ownerHomeId{};
    int page = 1;       // of the photo list, from 1
    CString perPage{};  // the "perpage" value of the photo list call
    int photoIndex = 0; // on the page
    CString menuNo{};   // the photo list's "lmenuno" value
    CString menuName{}; // "0": none
    CString postNo{};   // the post's picture
    CString postTitle{};
    CString pictureUrl{};
};
CPage* NewBlogPhotoViewerScreen(SBlogPhotoViewerOpening opening);
// What the blog photo viewer hands back: the photo list's page, to the list; the post of the photo
// shown (its post button); the post whose picture it showed, left with its back button.
enum class EBlogPhotoViewerResultKind : int
{
    ListPage = 62,
    PhotoPost = 63,
    PostPicture = 65,
};
CPage* NewBlogWriteScreen(const CString& ownerId, const CString& menuNo);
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
CPage* NewAlbumFolderScreen(SAlbumFolderOpening opening);
// What the album folder screen hands back: the folder chosen, or, to the photo upload screen, its
// owner alone when the member leaves.
enum class EAlbumFolderResultKind : int
{
    Chosen = 15,
};
// The photo the decorator draws over: its picture (the opener's, not owned; may be null) and path.
struct SPhotoDecorateOpening
{
    CImage* photo = nullptr;
    CString photoPath;
};
CPage* NewPhotoDecorateScreen(SPhotoDecorateOpening opening);
// The diary write screen opened by the diary list with its owner.
struct SDiaryWriteOpening
{
    CString ownerId;
};
CPage* NewDiaryWriteScreen(int mode, SDiaryWriteOpening opening);
// The date the date picker starts from; a stamp that is not set starts it at today (solar).
struct SDatePickOpening
{
    CDateStamp date;
    int lunar = 0; // 1: the date is a lunar one
};
CPage* NewDatePickerScreen(int hideSwitch, SDatePickOpening opening = {});
CPage* NewComposeViewScreen();
// The content picture the touch content screen shows (the composer's JPEG).
struct STouchContentOpening
{
    CString picturePath;
};
CPage* NewTouchContentScreen(STouchContentOpening opening);
// The whole-screen photo views. The full-screen viewer shows its own copy of the opener's picture
// and hands back a CBoardItemArg of kind EPhotoViewerResultKind::Closed; the slideshow, opened
// from the photo item, hands the photo it shows back with no kind (ESlideshowResultKind::Shown).
struct SPhotoViewerOpening
{
    CImage* picture = nullptr; // not owned: the opener keeps it until the viewer is shown
};
CPage* NewPhotoViewerScreen(SPhotoViewerOpening opening);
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
CPage* NewSlideshowScreen(SSlideshowOpening opening);
enum class ESlideshowResultKind : int
{
    Shown = 0,
};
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
