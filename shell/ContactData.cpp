/*
 * Returns a contact record to its blank state, which the constructor relies on too, and joins its
 * group names.
 */
#include "shell/ContactData.h"

void CContactData::Reset()
{
    m_objectId = 0;
    m_secondWord = 0;
    m_toSim = 0;
    m_phoneNumbers.RemoveAll();
    m_emails.RemoveAll();
    m_name.Empty();
    m_text0093.Empty();
    m_memberId.Empty();
    m_portalId.Empty();
    m_homePage.Empty();
    m_birthday.Clear();
    m_groups.RemoveAll();
    for (CString& text : m_extraTexts) {
        text.Empty();
    }
    m_buffer.clear();
    // Gives up this record's share only; a copy still holding the picture keeps it alive.
    m_picture.reset();
    m_words[0] = 0;
    m_words[1] = 0;
    m_birthdaySolar = 1;
}

void CContactData::JoinGroups(CString& out) const
{
    for (int i = 0; i < m_groups.GetSize(); ++i) {
        if (i > 0) {
            out += u", ";
        }
        out += m_groups[i];
    }
}
