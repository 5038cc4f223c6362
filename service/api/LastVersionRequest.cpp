/*
 * Posts an installed program's id and version as XML and parses the answer into the record behind
 * GetVersion.
 */
#include "service/api/LastVersionRequest.h"

#include "service/http/RequestEncoding.h"
#include "service/xml/LastVersionParser.h"

bool CLastVersionRequest::Build(CHttpRequest* message)
{
    CString body;
    if (message == nullptr || !BuildBody(body)) {
        return false;
    }
    StartMessage(*message, kId, HTTP_POST, u"update.svc/lastversion");
    SetHeaders(*message, HeaderOrder::I, body);
    return true;
}

int CLastVersionRequest::OnResponse(CHttpResponse* response)
{
    CLastVersionParser parser;
    return ReadAnswer(response, parser, m_result);
}

bool CLastVersionRequest::BuildBody(CString& body)
{
    // CDATA keeps markup characters in either value from breaking the XML.
    body = CString(u"<clientinfos><clientinfo><appid>") + WrapCData(m_appId) + u"</appid><version>" +
           WrapCData(m_version) + u"</version></clientinfo></clientinfos>";
    return true;
}

CString* CLastVersionRequest::GetTextPlace(int place)
{
    // Version comes first, since SetVersion writes place 1 and SetAppId place 2.
    return TextAt(place, {&m_version, &m_appId});
}
