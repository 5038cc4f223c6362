#include "screens/writing/WritingScreenFactories.h"

#include "screens/common/ScreenFactoryTable.h"

void AddWritingScreenFactories(SScreenFactories& factories)
{
    factories.newTextInputScreen = &CreateTextInputScreen;
    factories.newLineInputScreen = &CreateLineInputScreen;
    factories.newPhotoDecorateScreen = &CreatePhotoDecorateScreen;
    factories.newDatePickerScreen = &CreateDatePickerScreen;
    factories.newComposeViewScreen = &CreateComposeViewScreen;
    factories.newTouchContentScreen = &CreateTouchContentScreen;
}
