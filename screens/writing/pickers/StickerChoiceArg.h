// CStickerChoiceArg: what the sticker picker hands back to the screen that opened it when the
// member chose a sticker: its number, 1 to 83 (ui/ComposerImages.h gives its pictures).
#pragma once

#include "ui/NavArg.h"

class CStickerChoiceArg : public CNavArg
{
public:
    CStickerChoiceArg() = default;
    ~CStickerChoiceArg() override = default;

    void Clear() override { m_number = 0; }

    int m_number = 0;
};
