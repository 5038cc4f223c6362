// SPhotoGridClick: what the photo grid hands its owner's function about a tapped cell. The grid
// keeps the record; the owner copies what it needs at once.
#pragma once

#include "platform/CString.h"
#include "platform/SimpleArray.h"

struct SPhotoGridClick
{
    int clickedIndex = 0; // into allPaths
    int page = 0;
    int indexInPage = 0;
    int folder = 0; // 1: the tapped cell is a sub-folder
    // Every tapped path in tap order, newest last (a folder without its trailing "\"); kept for
    // the grid's lifetime.
    CSimpleArray<CString> clickedPaths;
    // The grid's paths when the cell was tapped: sub-folders, then pictures.
    CSimpleArray<CString> allPaths;
};
