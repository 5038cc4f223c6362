// CFolderRequest: the base of the calls about a folder of a home page's album or diary.
// Places: 1 owner id, 2 folder number; the call class adds the places after them.
#pragma once

#include "service/api/ApiRequest.h"

class CFolderRequest : public CApiRequest
{
public:
    // A null folder stores an empty one.
    bool SetFolderNo(const WCHAR* folder) { return SetTextOrEmpty(2, folder); }
};
