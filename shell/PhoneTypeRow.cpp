/*
 * Copies a contact's number kinds, birthday calendar and ids into a row, keeping the kinds in the
 * order of the numbers, and answers 0 for a kind outside the list.
 */
#include "shell/PhoneTypeRow.h"

#include "shell/ContactData.h"

CPhoneTypeRow CPhoneTypeRow::FromContactData(const CContactData& data)
{
    CPhoneTypeRow row;
    for (int i = 0; i < data.m_phoneNumbers.GetSize(); ++i) {
        row.AddKind(data.m_phoneNumbers[i].m_kind);
    }
    row.SetBirthdaySolar(data.m_birthdaySolar);
    row.SetMemberId(data.m_memberId);
    row.SetPortalId(data.m_portalId);
    return row;
}

void CPhoneTypeRow::Reset()
{
    m_kinds.RemoveAll();
    m_birthdaySolar = 1;
    m_memberId.Empty();
    m_portalId.Empty();
}

int CPhoneTypeRow::GetKind(int index) const
{
    return index >= 0 && index < m_kinds.GetSize() ? m_kinds[index] : 0;
}
