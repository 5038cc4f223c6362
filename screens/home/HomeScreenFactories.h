// The home area's makers of its screens, registered in the kit's screen registry
// (screens/common/ScreenFactory.h) by their openings; each is defined in its screen's own source.
#pragma once

// Naming the openings is enough here, because a function declaration may take an incomplete type
// by value. A source that defines or calls a maker needs the full type, from HomeOpenings.h or
// KitOpenings.h.
class CPage;
struct SAboutOpening;
struct SAlbumLaunchOpening;
struct SContactFriendOpening;
struct SHomeChoiceOpening;
struct SHomeOpening;
struct SIeumListOpening;
struct SIeumRequestOpening;
struct SIeumSendOpening;
struct SLoginOpening;
struct SLoginProgressOpening;
struct SMobileAuthOpening;
struct SNotificationOpening;
struct SSaveContactOpening;
struct SServiceBlockOpening;
struct SStartOpening;
struct SUpdateBeforeLoginOpening;
struct SUpdateOpening;

// The opening comes by value so that a maker can move its strings into the screen, as
// CreateSaveContactScreen does before it returns the new screen as a plain pointer.
// RegisterHomeScreens takes these functions' addresses without a cast, so each name must stay
// without overloads.
CPage* CreateStartScreen(SStartOpening opening);
CPage* CreateUpdateScreen(SUpdateOpening opening);
CPage* CreateUpdateBeforeLoginScreen(SUpdateBeforeLoginOpening opening);
CPage* CreateLoginScreen(SLoginOpening opening);
CPage* CreateLoginProgressScreen(SLoginProgressOpening opening);
CPage* CreateMobileAuthScreen(SMobileAuthOpening opening);
CPage* CreateAboutScreen(SAboutOpening opening);
CPage* CreateServiceBlockedScreen(SServiceBlockOpening opening);
CPage* CreateNotificationScreen(SNotificationOpening opening);
CPage* CreateHomeScreen(SHomeOpening opening);
CPage* CreateContactFriendScreen(SContactFriendOpening opening);
CPage* CreateIeumListScreen(SIeumListOpening opening);
CPage* CreateHomeChoiceScreen(SHomeChoiceOpening opening);
CPage* CreateSaveContactScreen(SSaveContactOpening opening);
CPage* CreateIeumRequestDetailScreen(SIeumRequestOpening opening);
CPage* CreateIeumRequestSendScreen(SIeumSendOpening opening);
CPage* CreateAlbumLaunchScreen(SAlbumLaunchOpening opening);

// Registers this area's screens.
void RegisterHomeScreens();
