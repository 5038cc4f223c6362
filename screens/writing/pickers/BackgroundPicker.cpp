#include "screens/writing/pickers/BackgroundPicker.h"

#include "shell/Application.h"
#include "shell/ScreenManager.h"
#include "ui/StickerGrid.h"

void CBackgroundPicker::OnArgs(CNavArg* /*argument*/)
{
    BuildPage(STICKER_GRID_BACKGROUNDS, u"속지선택", u"속지를 터치하세요. 작성판에서 확인 가능합니다.");
}

void CBackgroundPicker::OnChoice(int code, int value)
{
    if (code == STICKER_GRID_PHOTO) {
        m_result.Clear();
        m_result.m_type = BACKGROUND_CHOICE_PHOTO;
    } else if (code == STICKER_GRID_BACKGROUND) {
        m_result.m_number = value;
        m_result.m_type = BACKGROUND_CHOICE_PAGE;
    } else {
        return;
    }
    GetScreenManager()->GoBack(0, &m_result);
}
