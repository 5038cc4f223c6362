// SScreenFactories: the table through which the screen factories of ScreenFactory.h make their
// screens. The kit declares the factories and calls them, but the screens live in the areas above it
// (home, writing, album, blog), which the kit may not link: the program fills the table with every
// area's makers at start-up (InstallScreenFactories, screens/ProgramScreens.h), as it installs
// the shell's host. A factory whose entry is empty makes no screen: it says so on the debug output
// and returns null, which the navigation manager refuses to open.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

class CImage;
class CPage;
class CScreen;
struct SBlogGuestbookOpening;
struct SDatePickOpening;
struct SGuestbookOpening;
struct SIeumRequestOpening;
struct SIeumSendOpening;

template <typename... Params>
using ScreenMaker = CPage* (*)(Params...);

struct SScreenFactories
{
    // The login and home screens (screens/home).
    ScreenMaker<int, const CString&> newStartScreen = nullptr;
    ScreenMaker<int, const CString&> newUpdateScreen = nullptr;
    ScreenMaker<const CString&> newAboutScreen = nullptr;
    ScreenMaker<> newServiceBlockedScreen = nullptr;
    ScreenMaker<> newNotificationScreen = nullptr;
    ScreenMaker<> newHomeScreen = nullptr;
    ScreenMaker<> newContactFriendScreen = nullptr;
    ScreenMaker<> newIeumListScreen = nullptr;
    ScreenMaker<> newHomeChoiceScreen = nullptr;
    ScreenMaker<> newSaveContactScreen = nullptr;
    ScreenMaker<SIeumRequestOpening> newIeumRequestDetailScreen = nullptr;
    ScreenMaker<SIeumSendOpening> newIeumRequestSendScreen = nullptr;
    ScreenMaker<> newAlbumLaunchScreen = nullptr;

    // The writing tools (screens/writing).
    ScreenMaker<CScreen*, LPCWSTR, int, int, LPCWSTR, int, int, int> newTextInputScreen = nullptr;
    ScreenMaker<CScreen*, LPCWSTR, int, int, LPCWSTR, int, int, int> newLineInputScreen = nullptr;
    ScreenMaker<CImage*> newPhotoDecorateScreen = nullptr;
    ScreenMaker<int, SDatePickOpening> newDatePickerScreen = nullptr;
    ScreenMaker<> newComposeViewScreen = nullptr;
    ScreenMaker<> newTouchContentScreen = nullptr;

    // The guestbook, diary and album screens (screens/album).
    ScreenMaker<SGuestbookOpening> newGuestbookScreen = nullptr;
    ScreenMaker<int> newDiaryListScreen = nullptr;
    ScreenMaker<int> newDiaryItemScreen = nullptr;
    ScreenMaker<> newAlbumListScreen = nullptr;
    ScreenMaker<> newPhotoItemScreen = nullptr;
    ScreenMaker<> newPhotoCommentsScreen = nullptr;
    ScreenMaker<> newAlbumEntryScreen = nullptr;
    ScreenMaker<const CString&, int> newPhotoDetailScreen = nullptr;
    ScreenMaker<int> newPhotoPickerScreen = nullptr;
    ScreenMaker<> newPhotoUploadScreen = nullptr;
    ScreenMaker<> newAlbumFolderScreen = nullptr;
    ScreenMaker<int> newDiaryWriteScreen = nullptr;
    ScreenMaker<> newPhotoViewerScreen = nullptr;
    ScreenMaker<> newSlideshowScreen = nullptr;

    // The blog screens (screens/blog).
    ScreenMaker<> newBlogHomeScreen = nullptr;
    ScreenMaker<> newBlogPostScreen = nullptr;
    ScreenMaker<SBlogGuestbookOpening> newBlogGuestbookScreen = nullptr;
    ScreenMaker<> newBlogPostListScreen = nullptr;
    ScreenMaker<int> newBlogCommentsScreen = nullptr;
    ScreenMaker<> newBlogThumbnailScreen = nullptr;
    ScreenMaker<> newBlogProfileScreen = nullptr;
    ScreenMaker<> newBlogFolderScreen = nullptr;
    ScreenMaker<> newBlogPhotoViewerScreen = nullptr;
    ScreenMaker<const CString&, const CString&> newBlogWriteScreen = nullptr;
    ScreenMaker<const CString&, const CString&> newBlogMenuPickerScreen = nullptr;
};

// Installs the table (a copy of it); a later call replaces it, an empty table uninstalls it.
void SetScreenFactories(const SScreenFactories& factories);
// The table installed (every entry empty before the first SetScreenFactories).
const SScreenFactories& GetScreenFactories();
