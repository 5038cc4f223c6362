// CEmptyResult: the result of the calls whose answers carry no data (deletes, reply writes,
// friend request answers). Its list is never filled; the screens read only the status and
// the error information.
#pragma once

#include "platform/CString.h"
#include "platform/SimpleArray.h"
#include "service/xml/ApiRecord.h"

class CEmptyResult : public CApiRecord
{
public:
    void Clear() override { entries.RemoveAll(); }

    CSimpleArray<CString> entries;
};
