/*
 * Asks for one friend's news by a GET with the encoded member id in the path and, if a page is
 * chosen, a page query.
 */
#include "service/api/IeumUpdateDetailCall.h"

#include "platform/WideFormat.h"
#include "service/http/RequestEncoding.h"

bool CIeumUpdateDetailCall::Build(CHttpRequest* message)
{
    if (message == nullptr) {
        return false;
    }
    CString path = CString(u"vidiziv.azi/update/ieum/") + EncodePathValue(m_memberId);
    // Both -1 and 0 leave the query out; page 2 adds ?page=2.
    if (m_page > 0) {
        path += CString(FormatWide(u"?page=%d", m_page));
    }
    StartMessage(*message, kId, HTTP_GET, path);
    SetHeaders(*message, HeaderOrder::A, CString());
    return true;
}

bool CIeumUpdateDetailCall::SetPage(int page)
{
    // Zero is accepted, so SetPage(0) takes an earlier page off again.
    if (page < 0) {
        return false;
    }
    m_page = page;
    return true;
}

CString* CIeumUpdateDetailCall::GetTextPlace(int place)
{
    switch (place) {
    case 1:
        return &m_memberId;
    default:
        return nullptr;
    }
}

int* CIeumUpdateDetailCall::GetIntPlace(int place)
{
    return place == 2 ? &m_page : nullptr;
}
