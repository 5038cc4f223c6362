// SStickerChosen: what the sticker picker hands back to the screen that opened it when the member
// chose a sticker: its number, 1 to 83 (ui/ComposerImages.h gives its pictures). A picker left
// with its cancel button hands back nothing.
#pragma once

struct SStickerChosen
{
    int number = 0;
};
