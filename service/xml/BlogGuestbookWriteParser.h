// CBlogGuestbookWriteParser: the answer of a blog guestbook entry or reply write into
// CBlogWriteResult; the same format as the post and comment writes.
#pragma once

#include "service/xml/BlogWriteParser.h"

class CBlogGuestbookWriteParser : public CBlogWriteParser
{};
