/*
 * Asks for the list of friends with news, by page if one is set, and parses the answer into
 * m_result.
 */
#include "service/api/IeumUpdateListRequest.h"

#include "platform/WideFormat.h"
#include "service/xml/IeumUpdateListParser.h"

bool CIeumUpdateListRequest::Build(CHttpRequest* message)
{
    if (message == nullptr) {
        return false;
    }
    CString path(u"vidiziv.azi/update/ieum");
    if (m_page > 0) {
        path += CString(FormatWide(u"?page=%d", m_page));
    }
    StartMessage(*message, kId, HTTP_GET, path);
    SetHeaders(*message, HeaderOrder::A, CString());
    return true;
}

int CIeumUpdateListRequest::OnResponse(CHttpResponse* response)
{
    CIeumUpdateListParser parser;
    return ReadAnswer(response, parser, m_result);
}

CIeumUpdateListRequest& CIeumUpdateListRequest::SetPage(int page)
{
    // Takes negative pages as well; Build treats them like 0 and sends no page query.
    m_page = page;
    return *this;
}
