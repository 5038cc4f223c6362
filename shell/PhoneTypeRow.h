// CPhoneTypeRow: what the contact-type database records of a friend saved into the phone: the
// kinds of the contact's phone numbers in order, whether the birthday is solar, and the
// friend's member id and portal id.
#pragma once

#include "platform/CString.h"
#include "platform/SimpleArray.h"

class CContactData;

class CPhoneTypeRow
{
public:
    // The kinds of the contact's numbers in order, its birthday calendar and its ids.
    static CPhoneTypeRow FromContactData(const CContactData& data);

    CPhoneTypeRow() { Reset(); }
    virtual ~CPhoneTypeRow() = default;
    CPhoneTypeRow(const CPhoneTypeRow&) = default;
    CPhoneTypeRow& operator=(const CPhoneTypeRow&) = default;

    // No kinds, a solar birthday, no ids.
    void Reset();

    CSimpleArray<int>& GetKinds() { return m_kinds; }
    const CSimpleArray<int>& GetKinds() const { return m_kinds; }
    // The kind of the number at index, 0 for a number the contact does not have.
    int GetKind(int index) const;
    void AddKind(int kind) { m_kinds.Add(kind); }

    int GetBirthdaySolar() const { return m_birthdaySolar; }
    void SetBirthdaySolar(int solar) { m_birthdaySolar = solar; }
    const CString& GetMemberId() const { return m_memberId; }
    void SetMemberId(const CString& id) { m_memberId = id; }
    const CString& GetPortalId() const { return m_portalId; }
    void SetPortalId(const CString& id) { m_portalId = id; }

private:
    CSimpleArray<int> m_kinds;
    int m_birthdaySolar = 1;
    CString m_memberId;
    CString m_portalId;
};
