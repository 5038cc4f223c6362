/*
 * Shows the shared grid page in sticker mode and hands back the chosen number.
 */
#include "screens/writing/pickers/StickerPicker.h"

void CStickerPicker::OnOpening(const SStickerPickerOpening& /*opening*/)
{
    OnShownAgain();
}

void CStickerPicker::OnShownAgain()
{
    BuildPage(STICKER_GRID_STICKERS, u"스티커선택", u"스티커를 선택하세요.");
}

void CStickerPicker::OnChoice(EStickerGridCode code, int number)
{
    // Other codes leave the picker open.
    if (code == STICKER_GRID_STICKER) {
        HandBack(0, SStickerChosen{.number = number});
    }
}
