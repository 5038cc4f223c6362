// CBlogMenuListResult: A blog's menus.
#pragma once

#include "platform/SimpleArray.h"
#include "service/xml/ApiRecord.h"
#include "service/xml/BlogMenuRecord.h"

// Holds the menus by value; with no paging fields, the list is the whole answer.
class CBlogMenuListResult : public CApiRecord
{
public:
    void Clear() override { menus.RemoveAll(); }

    CSimpleArray<CBlogMenuRecord> menus;
};
