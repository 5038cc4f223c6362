// CIntroContactItem: One relation request in the start summary.
#pragma once

#include "platform/CString.h"
#include "service/xml/ApiRecord.h"

// Holds one request with the names and relation names of both sides, filled by CIntroParser and
// then kept in CIntroResult's contacts; only the requesting side has an id.
class CIntroContactItem : public CApiRecord
{
public:
    void Clear() override
    {
        contact_from_id.Empty();
        contact_from_name.Empty();
        contact_to_name.Empty();
        contact_from_relationname.Empty();
        contact_to_relationname.Empty();
        contact_flag = 0;
        contact_comment.Empty();
    }

    CString contact_from_id;
    CString contact_from_name;
    CString contact_to_name;
    CString contact_from_relationname;
    CString contact_to_relationname;
    // Stays 0 when the request comes without a contact_flag.
    int contact_flag = 0;
    CString contact_comment;
};
