// Where a launch goes: the screens a notification line or a deep link opens, named here because
// the shell cannot make them itself (they are built above it). The program installs, at start-up,
// the function that makes a screen for a name and the home factory (shell/ScreenManager.h); the
// notification launcher and the start screen ask for screens through them.
#pragma once

#include "shell/ScreenManager.h"

#include "platform/Types.h"

class CNavArg;
class CPage;

enum class ELaunchScreen
{
    None,            // nothing opens
    HomeFactory,     // the home factory's screen (CScreenManager::OpenHomeScreen, no argument)
    Login,           // CLoginScreen, launch mode 112, without its title-bar button
    Home,            // CHomeScreen
    PhotoItem,       // CPhotoItemScreen
    PhotoComments,   // CPhotoCommentsScreen
    DiaryList,       // CDiaryListScreen (0)
    DiaryItem,       // CDiaryItemScreen (0)
    BlogHome,        // CBlogHomeScreen
    BlogPost,        // CBlogPostScreen
    BlogGuestbook,   // CBlogGuestbookScreen (1, 0)
    Guestbook,       // CGuestbookScreen (1, 0)
    NewComments,     // CNewCommentsScreen
    GuestbookNews,   // CGuestbookNewsScreen
    NotificationNews // CNotificationScreen
};

// A checked launch: the screen and the argument it is opened with (not owned: the launcher's or
// the start screen's own objects, null for none).
struct CLaunchTarget
{
    ELaunchScreen screen = ELaunchScreen::None;
    CNavArg* argument = nullptr;
};

// The class name of the screen ("CHomeScreen"), for logs.
LPCWSTR GetLaunchScreenName(ELaunchScreen screen);

// The argument is the one the screen is opened with (null for none): a screen that takes its
// opening as it is made is made from it.
using LaunchScreenMaker = CPage* (*)(ELaunchScreen screen, const CNavArg* argument);

// What the program installs at start-up; null parts make nothing.
struct CLaunchScreens
{
    LaunchScreenMaker makeScreen = nullptr;
    HomeFactory homeFactory = nullptr; // with user value 0 it makes the notification news screen
};

void InstallLaunchScreens(const CLaunchScreens& screens);
const CLaunchScreens& GetLaunchScreens();

// A new screen for the name (owned by the caller until handed to the navigation manager), or
// null when none is installed or the name is None or HomeFactory; the argument it will be opened
// with, if any.
CPage* MakeLaunchScreen(ELaunchScreen screen, const CNavArg* argument = nullptr);

// Opens the target as the only screen (CScreenManager::OpenScreenClearHistory; HomeFactory through
// OpenHomeScreen). 0 when nothing was opened.
int OpenLaunchTarget(const CLaunchTarget& target);
