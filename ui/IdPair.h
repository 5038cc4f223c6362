// CIdPair: a reply chosen for deletion, as the entry it answers and the reply's own id.
#pragma once

#include "platform/CString.h"

struct CIdPair
{
    CString entryId;
    CString replyId;

    bool operator==(const CIdPair& other) const
    {
        return entryId == other.entryId && replyId == other.replyId;
    }
};
