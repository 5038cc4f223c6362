/*
 * Builds the remembered form of a contact from its contact data, and overwrites or clears a
 * remembered one in place.
 */
#include "shell/SavedContact.h"

CSavedContact CSavedContact::FromContactData(const CContactData& data)
{
    CSavedContact saved;
    saved.m_objectId = data.m_objectId;
    saved.m_secondWord = data.m_secondWord;
    saved.m_name = data.m_name;
    saved.m_phoneNumbers = data.m_phoneNumbers;
    saved.m_emails = data.m_emails;
    saved.m_homePage = data.m_homePage;
    saved.m_groups = data.m_groups;
    saved.m_toSim = data.m_toSim;
    saved.m_text0093 = data.m_text0093;
    saved.m_copiedWord = data.m_words[0];
    saved.m_picture = data.m_picture;
    saved.m_memberId = data.m_memberId;
    saved.m_portalId = data.m_portalId;
    return saved;
}

void CSavedContact::CopyFrom(const CSavedContact& other)
{
    // The assignment below replaces the whole object, so the three fields that must survive it are
    // set aside first and put back afterwards.
    const CString homePage = m_homePage;
    const CString neverSetText = m_neverSetText;
    const int neverSetWord = m_neverSetWord;
    *this = other;
    m_homePage = homePage;
    m_neverSetText = neverSetText;
    m_neverSetWord = neverSetWord;
}

void CSavedContact::Reset()
{
    *this = CSavedContact();
    m_resetFlag = 1;
}
