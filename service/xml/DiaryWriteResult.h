// CDiaryWriteResult: The number of the diary entry just written.
#pragma once

#include "platform/CString.h"
#include "service/xml/ApiRecord.h"

class CDiaryWriteResult : public CApiRecord
{
public:
    void Clear() override { diary_seq.Empty(); }

    CString diary_seq;
};
