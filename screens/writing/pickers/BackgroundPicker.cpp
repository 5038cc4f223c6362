/*
 * Shows the background grid on opening and on return, and turns the chosen cell's code into an
 * SBackgroundChosen; a code that is neither photo nor background hands back nothing.
 */
#include "screens/writing/pickers/BackgroundPicker.h"

void CBackgroundPicker::OnOpening(const SBackgroundPickerOpening& /*opening*/)
{
    OnShownAgain();
}

void CBackgroundPicker::OnShownAgain()
{
    BuildPage(STICKER_GRID_BACKGROUNDS, u"속지선택", u"속지를 터치하세요. 작성판에서 확인 가능합니다.");
}

void CBackgroundPicker::OnChoice(EStickerGridCode code, int number)
{
    if (code == STICKER_GRID_PHOTO) {
        HandBack(0, SBackgroundChosen{.choice = EBackgroundChoice::Photo, .number = 0});
    } else if (code == STICKER_GRID_BACKGROUND) {
        HandBack(0, SBackgroundChosen{.choice = EBackgroundChoice::Page, .number = number});
    }
}
