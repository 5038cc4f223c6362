#include "screens/writing/WritingScreenFactories.h"

#include "screens/common/ScreenFactory.h"
#include "screens/writing/WritingOpenings.h"

void RegisterWritingScreens()
{
    RegisterScreen(&CreateTextInputScreen);
    RegisterScreen(&CreateLineInputScreen);
    RegisterScreen(&CreatePhotoDecorateScreen);
    RegisterScreen(&CreateDatePickerScreen);
    RegisterScreen(&CreateComposeViewScreen);
    RegisterScreen(&CreateTouchContentScreen);
}
