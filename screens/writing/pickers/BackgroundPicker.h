// CBackgroundPicker ("속지선택"): the member chooses one of the 31 page backgrounds, or asks for a
// photo as the background; the screen goes back with its CBackgroundArg saying which, or with
// nothing when the member cancels.
#pragma once

#include "screens/writing/pickers/BackgroundArg.h"
#include "screens/writing/pickers/GridPickerScreen.h"

class CBackgroundPicker : public CGridPickerScreen
{
public:
    CBackgroundPicker() = default;
    ~CBackgroundPicker() override = default;

    void OnArgs(CNavArg* argument) override;

protected:
    void OnChoice(int code, int value) override;

private:
    CBackgroundArg m_result; // handed back by address, refilled for every choice
};
