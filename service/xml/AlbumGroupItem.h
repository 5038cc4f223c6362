// CAlbumGroupItem: one folder group of an album page.
#pragma once

#include "platform/CString.h"
#include "service/xml/ApiRecord.h"

class CAlbumGroupItem : public CApiRecord
{
public:
    void Clear() override
    {
        group_no.Empty();
        group_name.Empty();
        group_auth.Empty();
    }

    CString group_no;
    CString group_name;
    CString group_auth;
};
