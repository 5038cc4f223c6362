#include "screens/home/login/AlbumLaunchScreen.h"

#include "screens/album/AlbumOpenings.h"
#include "screens/common/LaunchModes.h"
#include "screens/common/ProgramEnd.h"
#include "screens/common/ScreenFactory.h"
#include "screens/home/HomeOpenings.h"
#include "screens/writing/WritingOpenings.h"
#include "screens/writing/compose/PhotoPathResult.h"
#include "shell/Application.h"
#include "shell/ScreenManager.h"

CPage* CreateAlbumLaunchScreen(SAlbumLaunchOpening /*opening*/)
{
    return new CAlbumLaunchScreen;
}

CAlbumLaunchScreen::CAlbumLaunchScreen()
{
    m_results.OnReturn<SPhotoPath>([this](const SPhotoPath& saved) { m_pickedPath = saved.path; });
}

void CAlbumLaunchScreen::Paint(CDC* /*dc*/, const RECT* /*clip*/, int /*x*/, int /*y*/)
{}

void CAlbumLaunchScreen::OnArgs(CNavArg* argument)
{
    CScreenManager* screens = GetScreenManager();
    screens->CompleteTransition();
    if (!m_started) {
        m_started = true;
        screens->RegisterReturnTarget(this, kPhotoSelectionReceiverId);
        screens->OpenScreen(NewScreen(SLoginOpening{.launchMode = LAUNCH_CONTACTS_ALBUM}), nullptr);
        return;
    }
    m_results.Deliver(argument);
    m_over = true;
    EndProgram();
}
