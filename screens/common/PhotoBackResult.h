// SPhotoBackResult: what the photo item hands back to the screen it goes back to: the photo it
// showed, with its picture, and the list it was opened from (the album's folder and page, or the
// friends' updates' friend and page, and that the update is to be selected again). In the kit
// because the album (the album list, the photo comments) and the home area (the friends' updates)
// take it. The photo comments hand the photo they showed back in it too (their page in page, the
// list's fields left empty).
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

#include <vector>

struct SPhotoBackResult
{
    CString ownerId{};
    CString ownerName{};
    CString folderNo{};
    CString itemNo{};
    CString folderName{};
    CString photoTitle{};
    CString photoText{};
    CString pictureUrl{};
    std::vector<BYTE> picture{}; // the photo's downloaded picture; empty when none had come
    int page = 1;           // the album list's page the photo was opened from (the comments': their page)
    CString listFolderNo{}; // the folder of the album list the photo was opened from
    CString ieumId{};       // the friends' updates' friend
    int ieumPage = 1;       // and page
    bool reselect = false;  // the friends' updates select the update again
};
