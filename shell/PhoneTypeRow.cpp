#include "shell/PhoneTypeRow.h"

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
