/*
 * Ties each opening type of the writing area to the code that makes its screen, so other areas can
 * open a screen knowing only its opening. RegisterWritingScreens must have run before one of these
 * openings is used.
 */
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
    // The function form takes the opening type from the maker's parameter; the template form
    // further down names the opening and the screen class itself, which is why those classes'
    // headers are included here.
    RegisterScreen(&CreateTextInputScreen);
    RegisterScreen(&CreateLineInputScreen);
    RegisterScreen(&CreatePhotoDecorateScreen);
    RegisterScreen(&CreateDatePickerScreen);
    RegisterScreen(&CreateComposeViewScreen);
    RegisterScreen(&CreateTouchContentScreen);
    RegisterScreen<SComposeWriteOpening, CComposeWriteScreen>();
    RegisterScreen<SPhoneAlbumPickerOpening, CPhoneAlbumPicker>();
    RegisterScreen<SAttachPreviewOpening, CAttachPreviewScreen>();
    RegisterScreen<SStickerPickerOpening, CStickerPicker>();
    RegisterScreen<SBackgroundPickerOpening, CBackgroundPicker>();
    RegisterScreen(&CreateAddressPickerScreen);
    RegisterScreen(&CreateDomainInputScreen);
    RegisterScreen(&CreateAddressDeleteScreen);
}
