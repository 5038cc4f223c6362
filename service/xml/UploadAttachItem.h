// CUploadAttachItem: one picture as the photo upload host stored it.
#pragma once

#include "platform/CString.h"
#include "service/xml/ApiRecord.h"

class CUploadAttachItem : public CApiRecord
{
public:
    void Clear() override
    {
        filename.Empty();
        extension.Empty();
        mimetype.Empty();
        attachnm.Empty();
        attachsize = 0;
    }

    CString filename;
    CString extension;
    CString mimetype;
    CString attachnm;
    int attachsize = 0;
};
