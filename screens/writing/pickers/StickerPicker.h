// CStickerPicker ("스티커선택"): the member chooses one of the 83 stickers; the screen goes back
// with a CStickerChoiceArg holding its number, or with nothing when the member cancels.
#pragma once

#include "screens/writing/pickers/GridPickerScreen.h"
#include "screens/writing/pickers/StickerChoiceArg.h"

class CStickerPicker : public CGridPickerScreen
{
public:
    CStickerPicker() = default;
    ~CStickerPicker() override = default;

    void OnArgs(CNavArg* argument) override;

protected:
    void OnChoice(int code, int value) override;

private:
    CStickerChoiceArg m_result; // handed back by address; read by the opener in its OnArgs
};
