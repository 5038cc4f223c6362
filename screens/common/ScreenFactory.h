// The screens one area of the program opens in another, each made by a function of its own: an
// area includes the kit and the navigation arguments, never another area's screens. Each function
// makes its screen through the table the program installs at start-up (ScreenFactoryTable.h), and
// returns null before it is installed.
//
// Each returns a new page for the navigation manager (OpenScreen and the like), which owns it
// from then on.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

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
CPage* NewHomeScreen();
CPage* NewContactFriendScreen();
CPage* NewIeumListScreen();
CPage* NewHomeChoiceScreen();
CPage* NewSaveContactScreen();
CPage* NewIeumRequestDetailScreen();
CPage* NewIeumRequestSendScreen();

// The writing tools.
CPage* NewTextInputScreen(CScreen* caller, LPCWSTR title, int singleLine, int inputMode, LPCWSTR initialText,
                          int maxChars, int secretOption, int textRequired);
CPage* NewLineInputScreen(CScreen* caller, LPCWSTR title, int singleLine, int inputMode, LPCWSTR initialText,
                          int maxChars, int secretOption, int textRequired);

// The guestbook, diary and album screens.
CPage* NewGuestbookScreen(int mode, int deleteMode);
CPage* NewDiaryListScreen(int mode);
CPage* NewDiaryItemScreen(int mode);
CPage* NewAlbumListScreen();
CPage* NewPhotoItemScreen();
CPage* NewPhotoCommentsScreen();
CPage* NewAlbumEntryScreen();
// A picture of the phone album shown whole; the kind is the opener's. Its saved selection (a
// CPhotoPathArg) goes to the screen registered under kPhotoSelectionReceiverId: the first phone
// album picker in album mode registers itself and hands the path on to the screen that opened it;
// in the photo-album launch the screen that began the launch (NewAlbumLaunchScreen) takes it.
CPage* NewPhotoDetailScreen(const CString& path, int kind);
inline constexpr int kPhotoSelectionReceiverId = 100;

// The blog screens.
CPage* NewBlogHomeScreen();
CPage* NewBlogPostScreen();
CPage* NewBlogGuestbookScreen(int mode, int deleteMode);

// The photo picker over the phone's camera folder, opened with a CBoardItemArg of kind
// NAVKIND_PICKER_FROM_ALBUM_LIST, NAVKIND_PICKER_FOR_UPLOAD or NAVKIND_PICKER_FOR_DIARY; depth 0
// for the first picker. The chosen picture comes back as a CBoardItemArg of kind
// NAVKIND_PHOTO_PICKED (from the album list: to the photo upload screen in the pickers' place), a
// member who leaves hands back kind NAVKIND_PICKER_FOLDER with an empty picture path.
CPage* NewPhotoPickerScreen(int depth);
// The photo upload screen, opened with a CBoardItemArg.
CPage* NewPhotoUploadScreen();

// The blog's boards and the screens they lead to.
CPage* NewBlogPostListScreen();
CPage* NewBlogCommentsScreen(int replyPermission);
CPage* NewBlogThumbnailScreen();
CPage* NewBlogProfileScreen();
CPage* NewBlogFolderScreen();
CPage* NewBlogPhotoViewerScreen();
CPage* NewBlogWriteScreen(const CString& ownerId, const CString& menuNo);
CPage* NewAlbumFolderScreen();
CPage* NewPhotoDecorateScreen(CImage* photo);
CPage* NewDiaryWriteScreen(int mode);
CPage* NewDatePickerScreen(int hideSwitch);
CPage* NewComposeViewScreen();
CPage* NewTouchContentScreen();
// The whole-screen photo views. The full-screen viewer shows the picture of a CPictureArg (the
// opener keeps it) and hands back a CBoardItemArg of kind NAVKIND_VIEWER_CLOSED; the slideshow is
// opened with the photo item's CBoardItemArg (kind NAVKIND_SLIDESHOW_FROM_PHOTO) and hands the
// photo it shows back as kind NAVKIND_SLIDESHOW_PHOTO.
CPage* NewPhotoViewerScreen();
CPage* NewSlideshowScreen();
// Where the photo-album launch begins and ends (the contacts application's part on the desktop):
// it opens the login form of the album launch and takes the launch's end (kPhotoSelectionReceiverId).
CPage* NewAlbumLaunchScreen();
// The blog's menu picker over the menus of the blog. Opened without an argument it hands back a
// CBlogMenuPickerResult (screens/blog/BlogMenuPickerResult.h: the menu touched, or code kBack);
// opened with an argument of kind NAVKIND_BLOG_MENU_PICK it hands back a CBlogMenuPickArg
// (shell/BlogMenuPickArg.h) of kind NAVKIND_BLOG_MENU_PICKED: the menu touched as its only
// menu and filled 1, or, left with the back button, no menu and filled 0.
CPage* NewBlogMenuPickerScreen(const CString& ownerId, const CString& currentMenuName);
