// CBlogImageUploadResult: the answer to a blog picture upload of several files.
#pragma once

#include "platform/CString.h"
#include "platform/SimpleArray.h"
#include "service/xml/ApiRecord.h"
#include "service/xml/BlogImageAttachItem.h"

class CBlogImageUploadResult : public CApiRecord
{
public:
    void Clear() override
    {
        auth.Empty();
        target_url.Empty();
        attachments.RemoveAll();
    }

    CString auth;
    CString target_url;
    CSimpleArray<CBlogImageAttachItem> attachments;
};
