// CGuestbookYearRequest: the base of the calls on a home page's guestbook of one year.
// Places: 1 owner id, 2 year; the call class adds the places after them.
#pragma once

#include "service/api/ApiRequest.h"

class CGuestbookYearRequest : public CApiRequest
{
public:
    // A null year keeps the one set before.
    bool SetYear(const WCHAR* year) { return SetTextIfGiven(2, year); }
};
