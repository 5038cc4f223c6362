// CItemCommentDeleteRequest: the base of the calls that delete a comment of an album photo or a
// diary entry. Places: 1 owner id, 2 folder number, 3 item number, 4 comment number.
#pragma once

#include "service/api/FolderItemRequest.h"

class CItemCommentDeleteRequest : public CFolderItemRequest
{
public:
    // A null comment stores an empty one.
    bool SetCommentNo(const WCHAR* comment) { return SetTextOrEmpty(4, comment); }
};
