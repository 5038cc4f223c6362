#include "screens/writing/pickers/StickerPicker.h"

#include "shell/Application.h"
#include "shell/ScreenManager.h"
#include "ui/StickerGrid.h"

void CStickerPicker::OnArgs(CNavArg* /*argument*/)
{
    BuildPage(STICKER_GRID_STICKERS, u"스티커선택", u"스티커를 선택하세요.");
}

void CStickerPicker::OnChoice(int code, int value)
{
    if (code != STICKER_GRID_STICKER) {
        return;
    }
    m_result.m_number = value;
    GetScreenManager()->GoBack(0, &m_result);
}
