// CGuestbookWriteResult: the answer to a guestbook entry written: the entry's list number.
#pragma once

#include "service/xml/ApiRecord.h"

class CGuestbookWriteResult : public CApiRecord
{
public:
    void Clear() override { list_no = 0; }

    int list_no = 0;
};
