// SPhotoBackResult: what the photo item hands back to the screen it goes back to: the photo it
// showed, with its picture, and the list it was opened from (the album's folder and page, or the
// friends' updates' friend and page, and that the update is to be selected again). In the kit
// because the album (the album list, the photo comments) and the home area (the friends' updates)
// take it. The photo comments hand the photo they showed back in it too (their page in the list's
// page, the list's other fields left as they are by default).
#pragma once

#include "screens/common/PhotoKey.h"

struct SPhotoBackResult
{
    SPhotoKey key{};
    SPhotoShown shown{}; // the picture empty when none had come
    SPhotoListPlace list{};
    bool reselect = false; // the friends' updates select the update again
};
