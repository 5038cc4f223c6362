#include "service/api/BlogThumbnailRequest.h"

#include "service/http/RequestEncoding.h"
#include "service/xml/BlogThumbnailParser.h"

bool CBlogThumbnailRequest::Build(CHttpRequest* message)
{
    if (message == nullptr) {
        return false;
    }
    const CString path = CString(u"blog.svc/") + EncodePathValue(m_ownerId) + u"/board/thumbnail?lmenuno=" +
                         EncodePathValue(m_menu) + u"&pageno=" + EncodePathValue(m_page) + u"&perpage=" +
                         EncodePathValue(m_perPage) + u"&showall=" + EncodePathValue(m_showAll);
    StartMessage(*message, kId, HTTP_GET, path);
    SetHeaders(*message, HeaderOrder::A, CString());
    return true;
}

int CBlogThumbnailRequest::OnResponse(CHttpResponse* response)
{
    CBlogThumbnailParser parser;
    return ReadAnswer(response, parser, m_result);
}

CString* CBlogThumbnailRequest::GetTextPlace(int place)
{
    return TextAt(place, {&m_ownerId, &m_menu, &m_unused, &m_page, &m_perPage, &m_showAll});
}
