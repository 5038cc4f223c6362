#include "screens/home/HomeScreenFactories.h"

#include "screens/common/ScreenFactoryTable.h"

void AddHomeScreenFactories(SScreenFactories& factories)
{
    factories.newStartScreen = &CreateStartScreen;
    factories.newUpdateScreen = &CreateUpdateScreen;
    factories.newAboutScreen = &CreateAboutScreen;
    factories.newServiceBlockedScreen = &CreateServiceBlockedScreen;
    factories.newNotificationScreen = &CreateNotificationScreen;
    factories.newHomeScreen = &CreateHomeScreen;
    factories.newContactFriendScreen = &CreateContactFriendScreen;
    factories.newIeumListScreen = &CreateIeumListScreen;
    factories.newHomeChoiceScreen = &CreateHomeChoiceScreen;
    factories.newSaveContactScreen = &CreateSaveContactScreen;
    factories.newIeumRequestDetailScreen = &CreateIeumRequestDetailScreen;
    factories.newIeumRequestSendScreen = &CreateIeumRequestSendScreen;
    factories.newAlbumLaunchScreen = &CreateAlbumLaunchScreen;
}
