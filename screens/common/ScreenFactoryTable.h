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
enum class EPhotoDetailKind : int;
struct SAlbumFolderOpening;
struct SAlbumListOpening;
struct SBlogCommentsOpening;
struct SBlogFolderOpening;
struct SBlogGuestbookOpening;
struct SBlogHomeOpening;
struct SBlogPhotoViewerOpening;
struct SBlogPostListOpening;
struct SBlogPostOpening;
struct SBlogProfileOpening;
struct SBlogThumbnailOpening;
struct SContactFriendOpening;
struct SDatePickOpening;
struct SDiaryItemOpening;
struct SDiaryListOpening;
struct SDiaryWriteOpening;
struct SGuestbookOpening;
struct SHomeOpening;
struct SIeumListOpening;
struct SIeumRequestOpening;
struct SHomeChoiceOpening;
struct SIeumSendOpening;
struct SPhotoCommentsOpening;
struct SPhotoDecorateOpening;
struct SPhotoItemOpening;
struct SPhotoPickerOpening;
struct SPhotoUploadOpening;
struct SPhotoViewerOpening;
struct SSaveContactOpening;
struct SServiceBlockOpening;
struct SSlideshowOpening;
struct STouchContentOpening;
enum class ENotificationKind : int;

template <typename... Params>
using ScreenMaker = CPage* (*)(Params...);

struct SScreenFactories
{
    // The login and home screens (screens/home).
    ScreenMaker<int, const CString&> newStartScreen = nullptr;
    ScreenMaker<int, const CString&> newUpdateScreen = nullptr;
    ScreenMaker<const CString&> newAboutScreen = nullptr;
    ScreenMaker<SServiceBlockOpening> newServiceBlockedScreen = nullptr;
    ScreenMaker<ENotificationKind> newNotificationScreen = nullptr;
    ScreenMaker<SHomeOpening> newHomeScreen = nullptr;
    ScreenMaker<SContactFriendOpening> newContactFriendScreen = nullptr;
    ScreenMaker<SIeumListOpening> newIeumListScreen = nullptr;
    ScreenMaker<SHomeChoiceOpening> newHomeChoiceScreen = nullptr;
    ScreenMaker<SSaveContactOpening> newSaveContactScreen = nullptr;
    ScreenMaker<SIeumRequestOpening> newIeumRequestDetailScreen = nullptr;
    ScreenMaker<SIeumSendOpening> newIeumRequestSendScreen = nullptr;
    ScreenMaker<> newAlbumLaunchScreen = nullptr;

    // The writing tools (screens/writing).
    ScreenMaker<CScreen*, LPCWSTR, int, int, LPCWSTR, int, int, int> newTextInputScreen = nullptr;
    ScreenMaker<CScreen*, LPCWSTR, int, int, LPCWSTR, int, int, int> newLineInputScreen = nullptr;
    ScreenMaker<SPhotoDecorateOpening> newPhotoDecorateScreen = nullptr;
    ScreenMaker<int, SDatePickOpening> newDatePickerScreen = nullptr;
    ScreenMaker<> newComposeViewScreen = nullptr;
    ScreenMaker<STouchContentOpening> newTouchContentScreen = nullptr;

    // The guestbook, diary and album screens (screens/album).
    ScreenMaker<SGuestbookOpening> newGuestbookScreen = nullptr;
    ScreenMaker<SDiaryListOpening> newDiaryListScreen = nullptr;
    ScreenMaker<SDiaryItemOpening> newDiaryItemScreen = nullptr;
    ScreenMaker<SAlbumListOpening> newAlbumListScreen = nullptr;
    ScreenMaker<SPhotoItemOpening> newPhotoItemScreen = nullptr;
    ScreenMaker<SPhotoCommentsOpening> newPhotoCommentsScreen = nullptr;
    ScreenMaker<> newAlbumEntryScreen = nullptr;
    ScreenMaker<const CString&, EPhotoDetailKind> newPhotoDetailScreen = nullptr;
    ScreenMaker<SPhotoPickerOpening> newPhotoPickerScreen = nullptr;
    ScreenMaker<SPhotoUploadOpening> newPhotoUploadScreen = nullptr;
    ScreenMaker<SAlbumFolderOpening> newAlbumFolderScreen = nullptr;
    ScreenMaker<int, SDiaryWriteOpening> newDiaryWriteScreen = nullptr;
    ScreenMaker<SPhotoViewerOpening> newPhotoViewerScreen = nullptr;
    ScreenMaker<SSlideshowOpening> newSlideshowScreen = nullptr;

    // The blog screens (screens/blog).
    ScreenMaker<SBlogHomeOpening> newBlogHomeScreen = nullptr;
    ScreenMaker<SBlogPostOpening> newBlogPostScreen = nullptr;
    ScreenMaker<SBlogGuestbookOpening> newBlogGuestbookScreen = nullptr;
    ScreenMaker<SBlogPostListOpening> newBlogPostListScreen = nullptr;
    ScreenMaker<int, SBlogCommentsOpening> newBlogCommentsScreen = nullptr;
    ScreenMaker<SBlogThumbnailOpening> newBlogThumbnailScreen = nullptr;
    ScreenMaker<SBlogProfileOpening> newBlogProfileScreen = nullptr;
    ScreenMaker<SBlogFolderOpening> newBlogFolderScreen = nullptr;
    ScreenMaker<SBlogPhotoViewerOpening> newBlogPhotoViewerScreen = nullptr;
    ScreenMaker<const CString&, const CString&> newBlogWriteScreen = nullptr;
    ScreenMaker<const CString&, const CString&> newBlogMenuPickerScreen = nullptr;
};

// Installs the table (a copy of it); a later call replaces it, an empty table uninstalls it.
void SetScreenFactories(const SScreenFactories& factories);
// The table installed (every entry empty before the first SetScreenFactories).
const SScreenFactories& GetScreenFactories();
