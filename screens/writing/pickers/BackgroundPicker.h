// CBackgroundPicker ("속지선택"): the member chooses one of the 31 page backgrounds, or asks for a
// photo as the background; the screen goes back with an SBackgroundChosen saying which, or with
// nothing when the member cancels.
#pragma once

#include "screens/common/TypedScreen.h"
#include "screens/writing/pickers/BackgroundChosen.h"
#include "screens/writing/pickers/GridPickerScreen.h"

// The background picker opens with nothing to know.
struct SBackgroundPickerOpening
{
    using TResults = SResultList<SBackgroundChosen>;
};

class CBackgroundPicker : public CTypedScreen<CGridPickerScreen, SBackgroundPickerOpening>
{
public:
    explicit CBackgroundPicker(SBackgroundPickerOpening opening) : CTypedScreen(opening) {}
    ~CBackgroundPicker() override = default;

protected:
    // Opened or shown again: the grid.
    void OnOpening(const SBackgroundPickerOpening& opening) override;
    void OnShownAgain() override;
    void OnChoice(EStickerGridCode code, int number) override;
};
