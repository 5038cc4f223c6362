/*
 * Turns a diary entry's stored parts into a POST message whose XML body carries the text, the
 * attachments, the date and the disclosure value. The setters and the place getters give access to
 * the members; Build then calls BuildBody and writes the path and the headers around its text.
 * Nothing here clears the members, so a later Build sends the same values again unless they are
 * set anew.
 */
#include "service/api/DiaryWriteCall.h"

#include "platform/WideFormat.h"
#include "platform/WideString.h"
#include "service/http/RequestEncoding.h"

bool CDiaryWriteCall::Build(CHttpRequest* message)
{
    CString body;
    // The body is built before the message is touched, so a false return leaves the message as it
    // was.
    if (message == nullptr || !BuildBody(body)) {
        return false;
    }
    const CString path =
        CString(u"hmyd.svc/") + EncodePathValue(m_ownerId) + u"/mydiary/folder/" + EncodePathValue(m_folder);
    StartMessage(*message, kId, HTTP_POST, path);
    SetHeaders(*message, HeaderOrder::C, body);
    return true;
}

bool CDiaryWriteCall::BuildBody(CString& body)
{
    body = CString(u"<diary><content>") + WrapCData(m_content) + u"</content><attach_group>";
    for (int i = 0; i < m_attachNames.GetSize(); ++i) {
        // A name without a size (the screens give lists of one length) is sent with 0.
        const int size = i < m_attachSizes.GetSize() ? m_attachSizes[i] : 0;
        body += CString(u"<attach><attach_nm>") + WrapCData(m_attachNames[i]) + u"</attach_nm><attach_size>" +
                CString(FormatWide(u"%d", size)) + u"</attach_size></attach>";
    }
    // The date texts go through _wtol, which gives 0 for a text without a leading number: "2009",
    // "3" and "7" become 2009, 03 and 07, while an unset date is sent as 0000, 00 and 00.
    body += CString(FormatWide(u"</attach_group><to_year>%04d</to_year><to_month>%02d</"
                               u"to_month><to_day>%02d</to_day><bopen>%d</bopen></diary>",
                               _wtol(m_year.GetString()), _wtol(m_month.GetString()),
                               _wtol(m_day.GetString()), m_open));
    return true;
}

bool CDiaryWriteCall::SetAttachNames(const CSimpleArray<CString>& names)
{
    m_attachNames = names;
    return true;
}

bool CDiaryWriteCall::SetAttachSizes(const CSimpleArray<int>& sizes)
{
    m_attachSizes = sizes;
    return true;
}

bool CDiaryWriteCall::SetDate(const WCHAR* year, const WCHAR* month, const WCHAR* day)
{
    if (year == nullptr) {
        return false;
    }
    m_year = year;
    // The year is already stored here, so a null month leaves the new year beside the earlier
    // month and day.
    if (month == nullptr) {
        return false;
    }
    m_month = month;
    if (day == nullptr) {
        return false;
    }
    m_day = day;
    return true;
}

bool CDiaryWriteCall::SetOpenScope(int scope)
{
    m_open = scope;
    return true;
}

CString* CDiaryWriteCall::GetTextPlace(int place)
{
    switch (place) {
    case 1:
        return &m_ownerId;
    case 2:
        return &m_folder;
    case 3:
        return &m_content;
    case 10:
        return &m_day;
    case 11:
        return &m_year;
    case 12:
        return &m_month;
    default:
        return nullptr;
    }
}

int* CDiaryWriteCall::GetIntPlace(int place)
{
    return place == 13 ? &m_open : nullptr;
}
