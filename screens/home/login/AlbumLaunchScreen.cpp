#include "screens/home/login/AlbumLaunchScreen.h"

#include "screens/common/LaunchModes.h"
#include "screens/common/ProgramEnd.h"
#include "screens/common/ScreenFactory.h"
#include "screens/home/login/LoginScreen.h"
#include "screens/writing/compose/PhotoPathArg.h"
#include "shell/Application.h"
#include "shell/ScreenManager.h"

CPage* CreateAlbumLaunchScreen()
{
    return new CAlbumLaunchScreen;
}

void CAlbumLaunchScreen::Paint(CDC* /*dc*/, const RECT* /*clip*/, int /*x*/, int /*y*/)
{}

void CAlbumLaunchScreen::OnArgs(CNavArg* argument)
{
    CScreenManager* screens = GetScreenManager();
    screens->CompleteTransition();
    if (!m_started) {
        m_started = true;
        screens->RegisterScreen(this, kPhotoSelectionReceiverId);
        auto* login = new CLoginScreen(LAUNCH_CONTACTS_ALBUM);
        login->SetBackButtonShown(0);
        screens->OpenScreen(login, nullptr);
        return;
    }
    if (const auto* saved = dynamic_cast<const CPhotoPathArg*>(argument)) {
        m_pickedPath = saved->m_path;
    }
    m_over = true;
    EndProgram();
}
