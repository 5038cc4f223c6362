// CBlogGuestbookEntryRequest: the base of the calls that delete an entry of a blog's guestbook or
// a reply to one. Places: 1 owner id, 2 guestbook number, 3 entry number.
#pragma once

#include "service/api/BlogGuestbookYearRequest.h"

class CBlogGuestbookEntryRequest : public CBlogGuestbookYearRequest
{
public:
    // A null entry stores an empty one.
    bool SetEntryNo(const WCHAR* entry) { return SetTextOrEmpty(3, entry); }
};
