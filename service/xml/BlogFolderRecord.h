// CBlogFolderRecord: One folder of a blog menu.
#pragma once

#include "platform/CString.h"
#include "service/xml/ApiRecord.h"

// Carries one folder, with its sequence and open values as numbers and the rest as text. Clear
// matters between folders: a value the next one omits would otherwise be inherited from the
// previous one.
class CBlogFolderRecord : public CApiRecord
{
public:
    void Clear() override
    {
        smenu_seq = 0;
        menu_nm.Empty();
        link.Empty();
        open = 0;
        group_no.Empty();
        menu_type.Empty();
        type_nm.Empty();
        diary_use_yn.Empty();
    }

    int smenu_seq = 0;
    CString menu_nm;
    CString link;
    int open = 0;
    CString group_no;
    CString menu_type;
    CString type_nm;
    CString diary_use_yn;
};
