#include "screens/home/HomeScreenFactories.h"

#include "screens/common/KitOpenings.h"
#include "screens/common/ScreenFactory.h"
#include "screens/home/HomeOpenings.h"

void RegisterHomeScreens()
{
    RegisterScreen(&CreateStartScreen);
    RegisterScreen(&CreateUpdateScreen);
    RegisterScreen(&CreateUpdateBeforeLoginScreen);
    RegisterScreen(&CreateLoginScreen);
    RegisterScreen(&CreateLoginProgressScreen);
    RegisterScreen(&CreateMobileAuthScreen);
    RegisterScreen(&CreateAboutScreen);
    RegisterScreen(&CreateServiceBlockedScreen);
    RegisterScreen(&CreateNotificationScreen);
    RegisterScreen(&CreateHomeScreen);
    RegisterScreen(&CreateContactFriendScreen);
    RegisterScreen(&CreateIeumListScreen);
    RegisterScreen(&CreateHomeChoiceScreen);
    RegisterScreen(&CreateSaveContactScreen);
    RegisterScreen(&CreateIeumRequestDetailScreen);
    RegisterScreen(&CreateIeumRequestSendScreen);
    RegisterScreen(&CreateAlbumLaunchScreen);
}
