// CContactStore: a store of the phone's contacts that the contact manager keeps open and
// closes (the PIM volume, the contact-type database).
#pragma once

class CContactStore
{
public:
    CContactStore() = default;
    CContactStore(const CContactStore&) = delete;
    CContactStore& operator=(const CContactStore&) = delete;
    virtual ~CContactStore() = default;

    // True when the store is closed afterwards.
    virtual bool Close() = 0;
};
