// The home area's makers of the screens other areas open through the kit's factory table
// (screens/common/ScreenFactoryTable.h); each is defined in its screen's own source.
#pragma once

#include "platform/CString.h"

class CPage;
struct SScreenFactories;
struct SIeumRequestOpening;
struct SIeumSendOpening;

CPage* CreateStartScreen(int autoLogin, const CString& commandLine);
CPage* CreateUpdateScreen(int launchMode, const CString& text);
CPage* CreateAboutScreen(const CString& appId);
CPage* CreateServiceBlockedScreen();
CPage* CreateNotificationScreen();
CPage* CreateHomeScreen();
CPage* CreateContactFriendScreen();
CPage* CreateIeumListScreen();
CPage* CreateHomeChoiceScreen();
CPage* CreateSaveContactScreen();
CPage* CreateIeumRequestDetailScreen(SIeumRequestOpening opening);
CPage* CreateIeumRequestSendScreen(SIeumSendOpening opening);
CPage* CreateAlbumLaunchScreen();

// Fills the table's entries of this area's screens.
void AddHomeScreenFactories(SScreenFactories& factories);
