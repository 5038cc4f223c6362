/*
 * Keeps the functions the program installs for making screens, and opens launch targets with them.
 * InstallLaunchScreens has to run first: until then the maker is null and every target but
 * HomeFactory opens nothing. HomeFactory goes straight to the screen manager; any other name goes
 * through MakeLaunchScreen, and the page it gives becomes the only screen.
 */
#include "shell/LaunchScreen.h"

#include "shell/Application.h"

namespace {

// A function-local static is built at the first call, so even an install made during static
// initialization finds it ready, with both parts null.
CLaunchScreens& InstalledScreens()
{
    static CLaunchScreens screens;
    return screens;
}

} // namespace

LPCWSTR GetLaunchScreenName(ELaunchScreen screen)
{
    switch (screen) {
    case ELaunchScreen::None:
        return u"";
    case ELaunchScreen::HomeFactory:
        return u"CreateHomeScreen";
    case ELaunchScreen::Login:
        return u"CLoginScreen";
    case ELaunchScreen::Home:
        return u"CHomeScreen";
    case ELaunchScreen::PhotoItem:
        return u"CPhotoItemScreen";
    case ELaunchScreen::PhotoComments:
        return u"CPhotoCommentsScreen";
    case ELaunchScreen::DiaryList:
        return u"CDiaryListScreen";
    case ELaunchScreen::DiaryItem:
        return u"CDiaryItemScreen";
    case ELaunchScreen::BlogHome:
        return u"CBlogHomeScreen";
    case ELaunchScreen::BlogPost:
        return u"CBlogPostScreen";
    case ELaunchScreen::BlogGuestbook:
        return u"CBlogGuestbookScreen";
    case ELaunchScreen::Guestbook:
        return u"CGuestbookScreen";
    case ELaunchScreen::NewComments:
        return u"CNewCommentsScreen";
    case ELaunchScreen::GuestbookNews:
        return u"CGuestbookNewsScreen";
    case ELaunchScreen::NotificationNews:
        return u"CNotificationScreen";
    }
    // Only a number cast to the enum that matches no name gets this far.
    return u"";
}

void InstallLaunchScreens(const CLaunchScreens& screens)
{
    InstalledScreens() = screens;
}

// The reference is to the one stored set, so a later install shows through it.
const CLaunchScreens& GetLaunchScreens()
{
    return InstalledScreens();
}

CPage* MakeLaunchScreen(ELaunchScreen screen, const CNavArg* argument)
{
    const LaunchScreenMaker make = InstalledScreens().makeScreen;
    if (make == nullptr || screen == ELaunchScreen::None || screen == ELaunchScreen::HomeFactory) {
        return nullptr;
    }
    return make(screen, argument);
}

int OpenLaunchTarget(const CLaunchTarget& target)
{
    CScreenManager& screens = CApplication::GetInstance()->GetScreenManager();
    // Tested first because MakeLaunchScreen answers null for HomeFactory, which would end as 0.
    // The target's argument is not used on this path.
    if (target.screen == ELaunchScreen::HomeFactory) {
        return screens.OpenHomeScreen(nullptr);
    }
    CPage* page = MakeLaunchScreen(target.screen, target.argument);
    return page ? screens.OpenScreenClearHistory(page, target.argument) : 0;
}
