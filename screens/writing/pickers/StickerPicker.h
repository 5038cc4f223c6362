// CStickerPicker ("스티커선택"): the member chooses one of the 83 stickers; the screen goes back
// with an SStickerChosen holding its number, or with nothing when the member cancels.
#pragma once

#include "screens/common/ScreenReturn.h"
#include "screens/common/TypedOpening.h"
#include "screens/writing/pickers/GridPickerScreen.h"
#include "screens/writing/pickers/StickerChosen.h"

// The sticker picker opens with nothing to know.
struct SStickerPickerOpening
{
    using TResults = SResultList<SStickerChosen>;
};

class CStickerPicker : public CGridPickerScreen
{
public:
    CStickerPicker() = default;
    ~CStickerPicker() override = default;

    void OnArgs(CNavArg* argument) override;

protected:
    void OnChoice(EStickerGridCode code, int number) override;

private:
    CScreenReturn<SStickerChosen> m_return;
};
