/*
 * Posts the application id and its installed version as XML. Build gets the body from BuildBody
 * first and leaves the message alone if that fails.
 */
#include "service/api/LastVersionCall.h"

#include "service/http/RequestEncoding.h"

bool CLastVersionCall::Build(CHttpRequest* message)
{
    CString body;
    if (message == nullptr || !BuildBody(body)) {
        return false;
    }
    StartMessage(*message, kId, HTTP_POST, u"update.svc/lastversion");
    SetHeaders(*message, HeaderOrder::I, body);
    return true;
}

bool CLastVersionCall::BuildBody(CString& body)
{
    // The order in the body is appid, then version, the reverse of the place numbers.
    body = CString(u"<clientinfos><clientinfo><appid>") + WrapCData(m_appId) + u"</appid><version>" +
           WrapCData(m_version) + u"</version></clientinfo></clientinfos>";
    return true;
}

CString* CLastVersionCall::GetTextPlace(int place)
{
    switch (place) {
    case 1:
        return &m_version;
    case 2:
        return &m_appId;
    default:
        return nullptr;
    }
}
