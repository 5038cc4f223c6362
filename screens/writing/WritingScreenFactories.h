// The writing area's makers of its screens, registered in the kit's screen registry
// (screens/common/ScreenFactory.h) by their openings; each is defined in its screen's own source.
#pragma once

#include "screens/writing/WritingOpenings.h"

class CPage;

CPage* CreateTextInputScreen(STextInputOpening opening);
CPage* CreateLineInputScreen(SLineInputOpening opening);
CPage* CreatePhotoDecorateScreen(SPhotoDecorateOpening opening);
CPage* CreateDatePickerScreen(SDatePickOpening opening);
CPage* CreateComposeViewScreen(SComposeViewOpening opening);
CPage* CreateTouchContentScreen(STouchContentOpening opening);

// Registers this area's screens.
void RegisterWritingScreens();
