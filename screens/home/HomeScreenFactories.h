// The home area's makers of the screens other areas open through the kit's factory table
// (screens/common/ScreenFactoryTable.h); each is defined in its screen's own source.
#pragma once

#include "platform/CString.h"

class CPage;
struct SScreenFactories;
struct SContactFriendOpening;
struct SHomeOpening;
struct SIeumListOpening;
struct SIeumRequestOpening;
struct SHomeChoiceOpening;
struct SIeumSendOpening;
struct SSaveContactOpening;
struct SServiceBlockOpening;
enum class ENotificationKind : int;

CPage* CreateStartScreen(int autoLogin, const CString& commandLine);
CPage* CreateUpdateScreen(int launchMode, const CString& text);
CPage* CreateAboutScreen(const CString& appId);
CPage* CreateServiceBlockedScreen(SServiceBlockOpening opening);
CPage* CreateNotificationScreen(ENotificationKind kind);
CPage* CreateHomeScreen(SHomeOpening opening);
CPage* CreateContactFriendScreen(SContactFriendOpening opening);
CPage* CreateIeumListScreen(SIeumListOpening opening);
CPage* CreateHomeChoiceScreen(SHomeChoiceOpening opening);
CPage* CreateSaveContactScreen(SSaveContactOpening opening);
CPage* CreateIeumRequestDetailScreen(SIeumRequestOpening opening);
CPage* CreateIeumRequestSendScreen(SIeumSendOpening opening);
CPage* CreateAlbumLaunchScreen();

// Fills the table's entries of this area's screens.
void AddHomeScreenFactories(SScreenFactories& factories);
