// CStickerPicker ("스티커선택"): the member chooses one of the 83 stickers; the screen goes back
// with an SStickerChosen holding its number, or with nothing when the member cancels.
#pragma once

#include "screens/common/TypedScreen.h"
#include "screens/writing/pickers/GridPickerScreen.h"
#include "screens/writing/pickers/StickerChosen.h"

// The sticker picker opens with nothing to know.
struct SStickerPickerOpening
{
    using TResults = SResultList<SStickerChosen>;
};

class CStickerPicker : public CTypedScreen<CGridPickerScreen, SStickerPickerOpening>
{
public:
    explicit CStickerPicker(SStickerPickerOpening opening) : CTypedScreen(opening) {}
    ~CStickerPicker() override = default;

protected:
    // Opened or shown again: the grid.
    void OnOpening(const SStickerPickerOpening& opening) override;
    void OnShownAgain() override;
    void OnChoice(EStickerGridCode code, int number) override;
};
