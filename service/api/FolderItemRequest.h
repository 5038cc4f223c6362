// CFolderItemRequest: the base of the calls about one photo of an album folder or one entry of a
// diary folder. Places: 1 owner id, 2 folder number, 3 item number (the photo or the entry).
#pragma once

#include "service/api/FolderRequest.h"

class CFolderItemRequest : public CFolderRequest
{
public:
    // A null item stores an empty one.
    bool SetItemNo(const WCHAR* item) { return SetTextOrEmpty(3, item); }
};
