// Launch modes: the int handed to the login, update and login progress screens that says for
// which program of the family, and in which flow, a login or an update runs. This program opens
// the login in mode 111 (start-up) and 112 (a notification needs a fresh login); the other modes
// serve the sibling programs' flows.
#pragma once

#include "platform/Types.h"

enum ELaunchMode
{
    LAUNCH_UPLOAD_TOOL = 0,
    LAUNCH_THIS_PROGRAM = 1,
    LAUNCH_DOWNLOAD_THIS_PROGRAM = 2,
    LAUNCH_DOWNLOAD_UPLOAD_TOOL = 3,
    LAUNCH_DOWNLOAD_CONTACTS = 4,
    LAUNCH_CONTACTS_ALBUM = 105,
    LAUNCH_CONTACTS_IMPORT = 106,
    LAUNCH_CONTACTS_OTHER_FIRST = 107,
    LAUNCH_CONTACTS_OTHER_LAST = 109,
    LAUNCH_UPLOAD_TOOL_LOGIN = 110,
    LAUNCH_START_UP = 111,
    LAUNCH_NOTIFICATION = 112,
    LAUNCH_MUSIC_PLAYER = 113,
};

// What follows a successful login.
enum class EAfterLogin
{
    None,             // no login in this mode
    BackToStart,      // back past the login screen (to the start screen in this program)
    BackWithImport,   // back past the login screen, handing {103, member-changed flag}
    ReplaceWithAlbum, // the top screen is replaced by the album entry screen
    ContinueLaunch,   // WM_LAUNCH_CONTINUE (112, 0) to the main window
};

// The first step of the update check.
enum class EUpdateStep
{
    None,
    VersionCheck,
    Download,
};

struct SLaunchMode
{
    int noticeKind; // of the data-charge notice at the login form's submit; 0: none
    LPCWSTR appId;  // of the version check; null: no application
    LPCWSTR version;
    EUpdateStep firstStep;
    EAfterLogin afterLogin;
};

// The row of the mode; a mode with no row has no application, no notice and no login.
SLaunchMode GetLaunchMode(int mode);
