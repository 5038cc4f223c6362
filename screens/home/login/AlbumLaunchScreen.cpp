/*
 * Runs a launch that exists to fetch one photo path and ends the program when it is over. Opening
 * the screen makes it the return target and puts the login form over it. A saved photo's path, or
 * simply being shown again, then leads to EndLaunch, which marks the launch over and ends the
 * program.
 */
#include "screens/home/login/AlbumLaunchScreen.h"

#include "screens/album/AlbumOpenings.h"
#include "screens/common/LaunchModes.h"
#include "screens/common/ProgramEnd.h"
#include "screens/home/login/LoginResult.h"
#include "screens/writing/WritingOpenings.h"
#include "screens/writing/compose/PhotoPathResult.h"
#include "shell/Application.h"
#include "shell/ScreenManager.h"

CPage* CreateAlbumLaunchScreen(SAlbumLaunchOpening opening)
{
    return new CAlbumLaunchScreen(opening);
}

CAlbumLaunchScreen::CAlbumLaunchScreen(SAlbumLaunchOpening opening) : CTypedScreen(opening)
{
    // The path is stored before EndLaunch, so it is in place when IsLaunchOver turns true. A
    // launch that ends through OnShownAgain alone leaves it empty.
    m_results.TakeAsReceiver<SPhotoSelectionReceiver>([this](const SPhotoPath& saved) {
        m_pickedPath = saved.path;
        EndLaunch();
    });
}

void CAlbumLaunchScreen::Paint(CDC* /*dc*/, const RECT* /*clip*/, int /*x*/, int /*y*/)
{}

void CAlbumLaunchScreen::OnOpening(const SAlbumLaunchOpening& /*opening*/)
{
    CScreenManager* screens = GetScreenManager();
    screens->CompleteTransition();
    screens->RegisterReturnTarget(this, SPhotoSelectionReceiver::kId);
    // The login form left, or the login's end past it: the launch is over as it is.
    m_results.OpenForResult(SLoginOpening{.launchMode = LAUNCH_CONTACTS_ALBUM},
                            LeftWithoutChoice<SLoginResult>());
}

void CAlbumLaunchScreen::OnShownAgain()
{
    EndLaunch();
}

void CAlbumLaunchScreen::EndLaunch()
{
    GetScreenManager()->CompleteTransition();
    m_over = true;
    EndProgram();
}
