// CPhotoUploadResult: the pictures the photo upload host stored.
#pragma once

#include "platform/SimpleArray.h"
#include "service/xml/ApiRecord.h"
#include "service/xml/UploadAttachItem.h"

class CPhotoUploadResult : public CApiRecord
{
public:
    void Clear() override { attachments.RemoveAll(); }

    CSimpleArray<CUploadAttachItem> attachments;
};
