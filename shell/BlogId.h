// The service tells a member's blog from a home page by its id: a blog's id begins with "a".
// A main id, an owner id or a sender id of that form leads to a blog.
#pragma once

#include "platform/CString.h"

inline bool IsBlogId(const CString& id)
{
    return !id.IsEmpty() && id[0] == u'a';
}
