// SBackgroundChosen: what the background picker hands back to the screen that opened it: a page
// background (EBackgroundChoice::Page with its number, 1 to 31; ui/ComposerImages.h gives its
// pictures) or the wish for a photo as the background (EBackgroundChoice::Photo, number 0). A
// picker left with its cancel button hands back nothing.
#pragma once

enum class EBackgroundChoice : unsigned char
{
    Photo,
    Page,
};

struct SBackgroundChosen
{
    EBackgroundChoice choice = EBackgroundChoice::Page;
    int number = 0;
};
