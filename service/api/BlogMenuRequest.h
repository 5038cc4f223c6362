// CBlogMenuRequest: the base of the calls about one menu of a blog.
// Places: 1 owner id, 2 menu number; the call class adds the places after them.
#pragma once

#include "service/api/ApiRequest.h"

class CBlogMenuRequest : public CApiRequest
{
public:
    // A null menu stores an empty one.
    bool SetMenuNo(const WCHAR* menu) { return SetTextOrEmpty(2, menu); }
};
