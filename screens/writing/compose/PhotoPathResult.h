// SPhotoPath: a picture file of the phone handed back to the screen that asked for it: the
// decorated picture the photo decoration screen saved, or the selection the photo detail screen
// saved for the screen registered to receive it.
#pragma once

#include "platform/CString.h"

struct SPhotoPath
{
    CString path;
};
