/*
 * Builds the news GET from member id and page, then has the answer parsed into the record behind
 * GetNews.
 */
#include "service/api/IeumUpdateDetailRequest.h"

#include "platform/WideFormat.h"
#include "service/http/RequestEncoding.h"
#include "service/xml/IeumUpdateDetailParser.h"

bool CIeumUpdateDetailRequest::Build(CHttpRequest* message)
{
    if (message == nullptr) {
        return false;
    }
    CString path = CString(u"vidiziv.azi/update/ieum/") + EncodePathValue(m_memberId);
    // The query appears from page 1 on: 3 adds ?page=3, while 0 and the starting -1 add nothing.
    if (m_page > 0) {
        path += CString(FormatWide(u"?page=%d", m_page));
    }
    StartMessage(*message, kId, HTTP_GET, path);
    SetHeaders(*message, HeaderOrder::A, CString());
    return true;
}

int CIeumUpdateDetailRequest::OnResponse(CHttpResponse* response)
{
    CIeumUpdateDetailParser parser;
    return ReadAnswer(response, parser, m_result);
}

bool CIeumUpdateDetailRequest::SetPage(int page)
{
    if (page < 0) {
        return false;
    }
    // A refused negative page leaves the earlier one in force.
    m_page = page;
    return true;
}
