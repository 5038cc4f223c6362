// The parts of an album photo the screens hand each other: which photo it is (SPhotoKey), what is
// shown of it (SPhotoShown) and the list it was opened from (SPhotoListPlace). In the kit because
// the album's screens and the home area's (the friends' updates, the home page, the news) open the
// photo and take it back.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

#include <vector>

// Which photo: the album's owner (with the name shown for them), the folder ("0" or empty: the
// photo is asked for by itself, in every folder) and the photo's number.
struct SPhotoKey
{
    CString ownerId{};
    CString ownerName{};
    CString folderNo{};
    CString itemNo{};
};

// What is shown of a photo: the name of its folder, its title and text, its picture's address and
// the picture as downloaded (empty when none had come).
struct SPhotoShown
{
    CString folderName{};
    CString title{};
    CString text{};
    CString pictureUrl{};
    std::vector<BYTE> picture{};
};

// The list a photo was opened from, for the way back: the album list's page and folder, or the
// friends' updates' friend and page.
struct SPhotoListPlace
{
    int page = 1;
    CString listFolderNo{};
    CString ieumId{};
    int ieumPage = 1;
};
