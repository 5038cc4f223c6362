/*
 * Ties the home area's openings to the screens they open, so that code elsewhere makes a screen
 * from its opening through NewScreen and needs no screen class. A new screen of this area needs a
 * line here as well as its opening and its maker or class.
 */
#include "screens/home/HomeScreenFactories.h"

#include "screens/common/KitOpenings.h"
#include "screens/common/ScreenFactory.h"
#include "screens/home/HomeOpenings.h"
#include "screens/home/gate/BlockReleasedScreen.h"
#include "screens/home/gate/CaptchaScreen.h"
#include "screens/home/news/GuestbookNewsScreen.h"
#include "screens/home/news/IeumUpdatesScreen.h"
#include "screens/home/news/NewCommentsScreen.h"

void RegisterHomeScreens()
{
    // The maker form takes the opening's type from the function's parameter, so the screen's class
    // stays in its own source.
    RegisterScreen(&CreateStartScreen);
    RegisterScreen(&CreateUpdateScreen);
    RegisterScreen(&CreateUpdateBeforeLoginScreen);
    RegisterScreen(&CreateLoginScreen);
    RegisterScreen(&CreateLoginProgressScreen);
    RegisterScreen(&CreateMobileAuthScreen);
    RegisterScreen(&CreateAboutScreen);
    RegisterScreen(&CreateServiceBlockedScreen);
    RegisterScreen(&CreateNotificationScreen);
    // This form names the opening and the class, which is why these screens' headers are included
    // above; the class is constructible from its opening, as CCaptchaScreen is from
    // SCaptchaOpening.
    RegisterScreen<SGuestbookNewsOpening, CGuestbookNewsScreen>();
    RegisterScreen<SNewCommentsOpening, CNewCommentsScreen>();
    RegisterScreen<SIeumUpdatesOpening, CIeumUpdatesScreen>();
    RegisterScreen<SCaptchaOpening, CCaptchaScreen>();
    RegisterScreen<SBlockReleasedOpening, CBlockReleasedScreen>();
    RegisterScreen(&CreateHomeScreen);
    RegisterScreen(&CreateContactFriendScreen);
    RegisterScreen(&CreateIeumListScreen);
    RegisterScreen(&CreateHomeChoiceScreen);
    RegisterScreen(&CreateSaveContactScreen);
    RegisterScreen(&CreateIeumRequestDetailScreen);
    RegisterScreen(&CreateIeumRequestSendScreen);
    RegisterScreen(&CreateAlbumLaunchScreen);
}
