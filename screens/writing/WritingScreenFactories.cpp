#include "screens/writing/WritingScreenFactories.h"

#include "screens/common/ScreenFactory.h"
#include "screens/writing/WritingOpenings.h"
#include "screens/writing/compose/ComposeWriteScreen.h"
#include "screens/writing/forms/AddressPickerScreen.h"
#include "screens/writing/pickers/AttachPreviewScreen.h"
#include "screens/writing/pickers/BackgroundPicker.h"
#include "screens/writing/pickers/PhoneAlbumPicker.h"
#include "screens/writing/pickers/StickerPicker.h"

void RegisterWritingScreens()
{
    RegisterScreen(&CreateTextInputScreen);
    RegisterScreen(&CreateLineInputScreen);
    RegisterScreen(&CreatePhotoDecorateScreen);
    RegisterScreen(&CreateDatePickerScreen);
    RegisterScreen(&CreateComposeViewScreen);
    RegisterScreen(&CreateTouchContentScreen);
    RegisterScreen<SComposeWriteOpening, CComposeWriteScreen>();
    RegisterScreen<SPhoneAlbumPickerOpening, CPhoneAlbumPicker>();
    RegisterScreen<SAttachPreviewOpening>([](SAttachPreviewOpening opening) -> CPage* {
        return new CAttachPreviewScreen(opening.path, opening.index, opening.allPaths, opening.depth);
    });
    RegisterScreen<SStickerPickerOpening>([](SStickerPickerOpening) -> CPage* { return new CStickerPicker; });
    RegisterScreen<SBackgroundPickerOpening>(
        [](SBackgroundPickerOpening) -> CPage* { return new CBackgroundPicker; });
    RegisterScreen(&CreateAddressPickerScreen);
    RegisterScreen(&CreateDomainInputScreen);
    RegisterScreen(&CreateAddressDeleteScreen);
}
