// CBlogGuestbookYearRequest: the base of the calls that write into or delete from a blog's
// guestbook of one year. Places: 1 owner id, 2 guestbook number (the year); the call class adds
// the places after them.
#pragma once

#include "service/api/ApiRequest.h"

class CBlogGuestbookYearRequest : public CApiRequest
{
public:
    // A null guestbook keeps the one set before.
    bool SetGuestbookNo(const WCHAR* guestbook) { return SetTextIfGiven(2, guestbook); }
};
