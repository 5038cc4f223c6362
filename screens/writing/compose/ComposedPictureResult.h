// SComposedPicture: the path of a content picture made by the composer, which the compose view
// screen hands back when the member confirms a page (the JPEG it wrote). The receiver copies the
// path.
#pragma once

#include "platform/CString.h"

struct SComposedPicture
{
    CString path;
};
