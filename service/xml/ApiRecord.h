// CApiRecord: the base of every result record and list entry that a response parser fills.
#pragma once

class CApiRecord
{
public:
    CApiRecord() = default;
    CApiRecord(const CApiRecord&) = default;
    CApiRecord& operator=(const CApiRecord&) = default;
    virtual ~CApiRecord() = default;

    // Empties exactly the fields the record's answer writes.
    virtual void Clear() {}
};
