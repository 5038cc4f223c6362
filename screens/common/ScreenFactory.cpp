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

CPage* NewServiceBlockedScreen(SServiceBlockOpening opening)
{
    return MakeScreen(&SScreenFactories::newServiceBlockedScreen, u"NewServiceBlockedScreen",
                      std::move(opening));
}

CPage* NewNotificationScreen(ENotificationKind kind)
{
    return MakeScreen(&SScreenFactories::newNotificationScreen, u"NewNotificationScreen", kind);
}

CPage* NewHomeScreen(SHomeOpening opening)
{
    return MakeScreen(&SScreenFactories::newHomeScreen, u"NewHomeScreen", std::move(opening));
}

CPage* NewContactFriendScreen(SContactFriendOpening opening)
{
    return MakeScreen(&SScreenFactories::newContactFriendScreen, u"NewContactFriendScreen",
                      std::move(opening));
}

CPage* NewIeumListScreen(SIeumListOpening opening)
{
    return MakeScreen(&SScreenFactories::newIeumListScreen, u"NewIeumListScreen", std::move(opening));
}

CPage* NewHomeChoiceScreen(SHomeChoiceOpening opening)
{
    return MakeScreen(&SScreenFactories::newHomeChoiceScreen, u"NewHomeChoiceScreen", std::move(opening));
}

CPage* NewSaveContactScreen(SSaveContactOpening opening)
{
    return MakeScreen(&SScreenFactories::newSaveContactScreen, u"NewSaveContactScreen", std::move(opening));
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

CPage* NewDiaryListScreen(SDiaryListOpening opening)
{
    return MakeScreen(&SScreenFactories::newDiaryListScreen, u"NewDiaryListScreen", std::move(opening));
}

CPage* NewDiaryItemScreen(SDiaryItemOpening opening)
{
    return MakeScreen(&SScreenFactories::newDiaryItemScreen, u"NewDiaryItemScreen", std::move(opening));
}

CPage* NewAlbumListScreen(SAlbumListOpening opening)
{
    return MakeScreen(&SScreenFactories::newAlbumListScreen, u"NewAlbumListScreen", std::move(opening));
}

CPage* NewPhotoItemScreen(SPhotoItemOpening opening)
{
    return MakeScreen(&SScreenFactories::newPhotoItemScreen, u"NewPhotoItemScreen", std::move(opening));
}

CPage* NewPhotoCommentsScreen(SPhotoCommentsOpening opening)
{
    return MakeScreen(&SScreenFactories::newPhotoCommentsScreen, u"NewPhotoCommentsScreen",
                      std::move(opening));
}

CPage* NewAlbumEntryScreen()
{
    return MakeScreen(&SScreenFactories::newAlbumEntryScreen, u"NewAlbumEntryScreen");
}

CPage* NewPhotoDetailScreen(const CString& path, EPhotoDetailKind kind)
{
    return MakeScreen(&SScreenFactories::newPhotoDetailScreen, u"NewPhotoDetailScreen", path, kind);
}

CPage* NewBlogHomeScreen(SBlogHomeOpening opening)
{
    return MakeScreen(&SScreenFactories::newBlogHomeScreen, u"NewBlogHomeScreen", std::move(opening));
}

CPage* NewBlogPostScreen(SBlogPostOpening opening)
{
    return MakeScreen(&SScreenFactories::newBlogPostScreen, u"NewBlogPostScreen", std::move(opening));
}

CPage* NewBlogGuestbookScreen(SBlogGuestbookOpening opening)
{
    return MakeScreen(&SScreenFactories::newBlogGuestbookScreen, u"NewBlogGuestbookScreen",
                      std::move(opening));
}

CPage* NewPhotoPickerScreen(SPhotoPickerOpening opening)
{
    return MakeScreen(&SScreenFactories::newPhotoPickerScreen, u"NewPhotoPickerScreen", std::move(opening));
}

CPage* NewPhotoUploadScreen(SPhotoUploadOpening opening)
{
    return MakeScreen(&SScreenFactories::newPhotoUploadScreen, u"NewPhotoUploadScreen", std::move(opening));
}

CPage* NewBlogPostListScreen(SBlogPostListOpening opening)
{
    return MakeScreen(&SScreenFactories::newBlogPostListScreen, u"NewBlogPostListScreen", std::move(opening));
}

CPage* NewBlogCommentsScreen(int replyPermission, SBlogCommentsOpening opening)
{
    return MakeScreen(&SScreenFactories::newBlogCommentsScreen, u"NewBlogCommentsScreen", replyPermission,
                      std::move(opening));
}

CPage* NewBlogThumbnailScreen(SBlogThumbnailOpening opening)
{
    return MakeScreen(&SScreenFactories::newBlogThumbnailScreen, u"NewBlogThumbnailScreen",
                      std::move(opening));
}

CPage* NewBlogProfileScreen(SBlogProfileOpening opening)
{
    return MakeScreen(&SScreenFactories::newBlogProfileScreen, u"NewBlogProfileScreen", std::move(opening));
}

CPage* NewBlogFolderScreen(SBlogFolderOpening opening)
{
    return MakeScreen(&SScreenFactories::newBlogFolderScreen, u"NewBlogFolderScreen", std::move(opening));
}

CPage* NewBlogPhotoViewerScreen(SBlogPhotoViewerOpening opening)
{
    return MakeScreen(&SScreenFactories::newBlogPhotoViewerScreen, u"NewBlogPhotoViewerScreen",
                      std::move(opening));
}

CPage* NewBlogWriteScreen(const CString& ownerId, const CString& menuNo)
{
    return MakeScreen(&SScreenFactories::newBlogWriteScreen, u"NewBlogWriteScreen", ownerId, menuNo);
}

CPage* NewAlbumFolderScreen(SAlbumFolderOpening opening)
{
    return MakeScreen(&SScreenFactories::newAlbumFolderScreen, u"NewAlbumFolderScreen", std::move(opening));
}

CPage* NewPhotoDecorateScreen(SPhotoDecorateOpening opening)
{
    return MakeScreen(&SScreenFactories::newPhotoDecorateScreen, u"NewPhotoDecorateScreen",
                      std::move(opening));
}

CPage* NewDiaryWriteScreen(int mode, SDiaryWriteOpening opening)
{
    return MakeScreen(&SScreenFactories::newDiaryWriteScreen, u"NewDiaryWriteScreen", mode,
                      std::move(opening));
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

CPage* NewTouchContentScreen(STouchContentOpening opening)
{
    return MakeScreen(&SScreenFactories::newTouchContentScreen, u"NewTouchContentScreen", std::move(opening));
}

CPage* NewPhotoViewerScreen(SPhotoViewerOpening opening)
{
    return MakeScreen(&SScreenFactories::newPhotoViewerScreen, u"NewPhotoViewerScreen", opening);
}

CPage* NewSlideshowScreen(SSlideshowOpening opening)
{
    return MakeScreen(&SScreenFactories::newSlideshowScreen, u"NewSlideshowScreen", std::move(opening));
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
