// CGuestbookEntryRequest: the base of the calls on one entry of a home page's guestbook.
// Places: 1 owner id, 2 year, 3 entry number.
#pragma once

#include "service/api/GuestbookYearRequest.h"

class CGuestbookEntryRequest : public CGuestbookYearRequest
{
public:
    // A null entry stores an empty one.
    bool SetEntryNo(const WCHAR* entry) { return SetTextOrEmpty(3, entry); }
};
