#include "screens/writing/WritingScreenFactories.h"

#include "screens/common/ScreenFactory.h"
#include "screens/writing/WritingOpenings.h"

void RegisterWritingScreens()
{
    RegisterScreen(&CreateTextInputScreen);
    RegisterScreen(&CreateLineInputScreen);
    RegisterScreen(&CreatePhotoDecorateScreen);
    RegisterScreen<SDatePickOpening>([](SDatePickOpening opening) {
        return CreateDatePickerScreen(opening.lunarSwitch == ELunarSwitch::Hidden ? 1 : 0,
                                      std::move(opening));
    });
    RegisterScreen(&CreateComposeViewScreen);
    RegisterScreen(&CreateTouchContentScreen);
}
