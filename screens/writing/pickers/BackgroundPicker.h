// CBackgroundPicker ("속지선택"): the member chooses one of the 31 page backgrounds, or asks for a
// photo as the background; the screen goes back with an SBackgroundChosen saying which, or with
// nothing when the member cancels.
#pragma once

#include "screens/common/ScreenReturn.h"
#include "screens/common/TypedOpening.h"
#include "screens/writing/pickers/BackgroundChosen.h"
#include "screens/writing/pickers/GridPickerScreen.h"

// The background picker opens with nothing to know.
struct SBackgroundPickerOpening
{
    using TResults = SResultList<SBackgroundChosen>;
};

class CBackgroundPicker : public CGridPickerScreen
{
public:
    CBackgroundPicker() = default;
    ~CBackgroundPicker() override = default;

    void OnArgs(CNavArg* argument) override;

protected:
    void OnChoice(EStickerGridCode code, int number) override;

private:
    CScreenReturn<SBackgroundChosen> m_return;
};
