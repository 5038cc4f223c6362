#include "screens/common/ScreenFactory.h"

#include "screens/common/ScreenFactoryTable.h"

#include "platform/DebugOutput.h"

#include <type_traits>
#include <utility>

namespace {

SScreenFactories g_factories;

// The screen the entry makes, or null (said on the debug output) when the entry was never installed.
template <typename... Params>
CPage* MakeScreen(ScreenMaker<Params...> SScreenFactories::*entry, const char16_t* name,
                  std::type_identity_t<Params>... arguments)
{
    ScreenMaker<Params...> maker = g_factories.*entry;
    if (maker == nullptr) {
        CString line;
        line.Format(u"%s: no screen factory installed\n", name);
        OutputDebugStringW(line);
        return nullptr;
    }
    return maker(arguments...);
}

} // namespace

void SetScreenFactories(const SScreenFactories& factories)
{
    g_factories = factories;
}

const SScreenFactories& GetScreenFactories()
{
    return g_factories;
}

CPage* NewStartScreen(int autoLogin, const CString& commandLine)
{
    return MakeScreen(&SScreenFactories::newStartScreen, u"NewStartScreen", autoLogin, commandLine);
}

CPage* NewUpdateScreen(int launchMode, const CString& text)
{
    return MakeScreen(&SScreenFactories::newUpdateScreen, u"NewUpdateScreen", launchMode, text);
}

CPage* NewAboutScreen(const CString& appId)
{
    return MakeScreen(&SScreenFactories::newAboutScreen, u"NewAboutScreen", appId);
}

CPage* NewServiceBlockedScreen()
{
    return MakeScreen(&SScreenFactories::newServiceBlockedScreen, u"NewServiceBlockedScreen");
}

CPage* NewNotificationScreen()
{
    return MakeScreen(&SScreenFactories::newNotificationScreen, u"NewNotificationScreen");
}

CPage* NewHomeScreen()
{
    return MakeScreen(&SScreenFactories::newHomeScreen, u"NewHomeScreen");
}

CPage* NewContactFriendScreen()
{
    return MakeScreen(&SScreenFactories::newContactFriendScreen, u"NewContactFriendScreen");
}

CPage* NewIeumListScreen()
{
    return MakeScreen(&SScreenFactories::newIeumListScreen, u"NewIeumListScreen");
}

CPage* NewHomeChoiceScreen()
{
    return MakeScreen(&SScreenFactories::newHomeChoiceScreen, u"NewHomeChoiceScreen");
}

CPage* NewSaveContactScreen()
{
    return MakeScreen(&SScreenFactories::newSaveContactScreen, u"NewSaveContactScreen");
}

CPage* NewIeumRequestDetailScreen(SIeumRequestOpening opening)
{
    return MakeScreen(&SScreenFactories::newIeumRequestDetailScreen, u"NewIeumRequestDetailScreen",
                      std::move(opening));
}

CPage* NewIeumRequestSendScreen(SIeumSendOpening opening)
{
    return MakeScreen(&SScreenFactories::newIeumRequestSendScreen, u"NewIeumRequestSendScreen",
                      std::move(opening));
}

CPage* NewTextInputScreen(CScreen* caller, LPCWSTR title, int singleLine, int inputMode, LPCWSTR initialText,
                          int maxChars, int secretOption, int textRequired)
{
    return MakeScreen(&SScreenFactories::newTextInputScreen, u"NewTextInputScreen", caller, title, singleLine,
                      inputMode, initialText, maxChars, secretOption, textRequired);
}

CPage* NewLineInputScreen(CScreen* caller, LPCWSTR title, int singleLine, int inputMode, LPCWSTR initialText,
                          int maxChars, int secretOption, int textRequired)
{
    return MakeScreen(&SScreenFactories::newLineInputScreen, u"NewLineInputScreen", caller, title, singleLine,
                      inputMode, initialText, maxChars, secretOption, textRequired);
}

CPage* NewGuestbookScreen(SGuestbookOpening opening)
{
    return MakeScreen(&SScreenFactories::newGuestbookScreen, u"NewGuestbookScreen", std::move(opening));
}

CPage* NewDiaryListScreen(int mode)
{
    return MakeScreen(&SScreenFactories::newDiaryListScreen, u"NewDiaryListScreen", mode);
}

CPage* NewDiaryItemScreen(int mode)
{
    return MakeScreen(&SScreenFactories::newDiaryItemScreen, u"NewDiaryItemScreen", mode);
}

CPage* NewAlbumListScreen()
{
    return MakeScreen(&SScreenFactories::newAlbumListScreen, u"NewAlbumListScreen");
}

CPage* NewPhotoItemScreen()
{
    return MakeScreen(&SScreenFactories::newPhotoItemScreen, u"NewPhotoItemScreen");
}

CPage* NewPhotoCommentsScreen()
{
    return MakeScreen(&SScreenFactories::newPhotoCommentsScreen, u"NewPhotoCommentsScreen");
}

CPage* NewAlbumEntryScreen()
{
    return MakeScreen(&SScreenFactories::newAlbumEntryScreen, u"NewAlbumEntryScreen");
}

CPage* NewPhotoDetailScreen(const CString& path, int kind)
{
    return MakeScreen(&SScreenFactories::newPhotoDetailScreen, u"NewPhotoDetailScreen", path, kind);
}

CPage* NewBlogHomeScreen()
{
    return MakeScreen(&SScreenFactories::newBlogHomeScreen, u"NewBlogHomeScreen");
}

CPage* NewBlogPostScreen()
{
    return MakeScreen(&SScreenFactories::newBlogPostScreen, u"NewBlogPostScreen");
}

CPage* NewBlogGuestbookScreen(SBlogGuestbookOpening opening)
{
    return MakeScreen(&SScreenFactories::newBlogGuestbookScreen, u"NewBlogGuestbookScreen",
                      std::move(opening));
}

CPage* NewPhotoPickerScreen(int depth)
{
    return MakeScreen(&SScreenFactories::newPhotoPickerScreen, u"NewPhotoPickerScreen", depth);
}

CPage* NewPhotoUploadScreen()
{
    return MakeScreen(&SScreenFactories::newPhotoUploadScreen, u"NewPhotoUploadScreen");
}

CPage* NewBlogPostListScreen()
{
    return MakeScreen(&SScreenFactories::newBlogPostListScreen, u"NewBlogPostListScreen");
}

CPage* NewBlogCommentsScreen(int replyPermission)
{
    return MakeScreen(&SScreenFactories::newBlogCommentsScreen, u"NewBlogCommentsScreen", replyPermission);
}

CPage* NewBlogThumbnailScreen()
{
    return MakeScreen(&SScreenFactories::newBlogThumbnailScreen, u"NewBlogThumbnailScreen");
}

CPage* NewBlogProfileScreen()
{
    return MakeScreen(&SScreenFactories::newBlogProfileScreen, u"NewBlogProfileScreen");
}

CPage* NewBlogFolderScreen()
{
    return MakeScreen(&SScreenFactories::newBlogFolderScreen, u"NewBlogFolderScreen");
}

CPage* NewBlogPhotoViewerScreen()
{
    return MakeScreen(&SScreenFactories::newBlogPhotoViewerScreen, u"NewBlogPhotoViewerScreen");
}

CPage* NewBlogWriteScreen(const CString& ownerId, const CString& menuNo)
{
    return MakeScreen(&SScreenFactories::newBlogWriteScreen, u"NewBlogWriteScreen", ownerId, menuNo);
}

CPage* NewAlbumFolderScreen()
{
    return MakeScreen(&SScreenFactories::newAlbumFolderScreen, u"NewAlbumFolderScreen");
}

CPage* NewPhotoDecorateScreen(CImage* photo)
{
    return MakeScreen(&SScreenFactories::newPhotoDecorateScreen, u"NewPhotoDecorateScreen", photo);
}

CPage* NewDiaryWriteScreen(int mode)
{
    return MakeScreen(&SScreenFactories::newDiaryWriteScreen, u"NewDiaryWriteScreen", mode);
}

CPage* NewDatePickerScreen(int hideSwitch, SDatePickOpening opening)
{
    return MakeScreen(&SScreenFactories::newDatePickerScreen, u"NewDatePickerScreen", hideSwitch,
                      std::move(opening));
}

CPage* NewComposeViewScreen()
{
    return MakeScreen(&SScreenFactories::newComposeViewScreen, u"NewComposeViewScreen");
}

CPage* NewTouchContentScreen()
{
    return MakeScreen(&SScreenFactories::newTouchContentScreen, u"NewTouchContentScreen");
}

CPage* NewPhotoViewerScreen()
{
    return MakeScreen(&SScreenFactories::newPhotoViewerScreen, u"NewPhotoViewerScreen");
}

CPage* NewSlideshowScreen()
{
    return MakeScreen(&SScreenFactories::newSlideshowScreen, u"NewSlideshowScreen");
}

CPage* NewAlbumLaunchScreen()
{
    return MakeScreen(&SScreenFactories::newAlbumLaunchScreen, u"NewAlbumLaunchScreen");
}

CPage* NewBlogMenuPickerScreen(const CString& ownerId, const CString& currentMenuName)
{
    return MakeScreen(&SScreenFactories::newBlogMenuPickerScreen, u"NewBlogMenuPickerScreen", ownerId,
                      currentMenuName);
}
