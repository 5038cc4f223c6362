// CBlogOnePostRequest: the base of the calls about one post of a blog.
// Places: 1 owner id, 2 post number; the call class adds the places after them.
#pragma once

#include "service/api/ApiRequest.h"

class CBlogOnePostRequest : public CApiRequest
{
public:
    // A null post keeps the one set before.
    bool SetPostNo(const WCHAR* post) { return SetTextIfGiven(2, post); }
};
