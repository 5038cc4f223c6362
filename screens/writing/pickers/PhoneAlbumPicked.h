// SPhoneAlbumPicked: what the phone album picker and its attach preview hand back to the screen
// that opened the first picker: the chosen picture paths of the phone (at least one), in grid
// order. A member who backs out hands back nothing.
#pragma once

#include "platform/CString.h"
#include "platform/SimpleArray.h"

struct SPhoneAlbumPicked
{
    CSimpleArray<CString> paths;
};
