// The writing area's makers of the screens other areas open through the kit's factory table
// (screens/common/ScreenFactoryTable.h); each is defined in its screen's own source.
#pragma once

#include "platform/Types.h"

class CImage;
class CPage;
class CScreen;
struct SScreenFactories;
struct SDatePickOpening;
struct SPhotoDecorateOpening;
struct STouchContentOpening;

CPage* CreateTextInputScreen(CScreen* caller, LPCWSTR title, int singleLine, int inputMode,
                             LPCWSTR initialText, int maxChars, int secretOption, int textRequired);
CPage* CreateLineInputScreen(CScreen* caller, LPCWSTR title, int singleLine, int inputMode,
                             LPCWSTR initialText, int maxChars, int secretOption, int textRequired);
CPage* CreatePhotoDecorateScreen(SPhotoDecorateOpening opening);
CPage* CreateDatePickerScreen(int hideSwitch, SDatePickOpening opening);
CPage* CreateComposeViewScreen();
CPage* CreateTouchContentScreen(STouchContentOpening opening);

// Fills the table's entries of this area's screens.
void AddWritingScreenFactories(SScreenFactories& factories);
