/*
 * Posts id and password as XML, then splits the answer: tokens are read from the response object,
 * login data from its body, and a 401 leaves a reason instead. SetCredentials must come before
 * Build.
 */
#include "service/api/LoginRequest.h"

#include "service/http/RequestEncoding.h"
#include "service/xml/LoginParser.h"

bool CLoginRequest::Build(CHttpRequest* message)
{
    CString body;
    if (message == nullptr || !BuildBody(body)) {
        return false;
    }
    StartMessage(*message, kId, HTTP_POST, u"login.svc/orivo");
    SetHeaders(*message, HeaderOrder::K, body);
    return true;
}

bool CLoginRequest::BuildBody(CString& body)
{
    // Escaping keeps a password such as a&b from breaking the XML.
    body = CString(u"<userinfo><userid>") + EscapeXmlText(m_memberId) + u"</userid><password>" +
           EscapeXmlText(m_password) + u"</password></userinfo>";
    return true;
}

int CLoginRequest::OnResponse(CHttpResponse* response)
{
    // Cleared before the null check, so tokens of an earlier login never outlast a new answer,
    // even a missing one.
    m_tokens.Clear();
    if (response == nullptr) {
        return 0;
    }
    if (CheckResponse(*response) != 0) {
        if (GetStatus() == 401) {
            m_tokens.auth_orivo.Empty();
            const WCHAR* reason = response->GetUnauthorizedReason();
            m_reason.reason = reason != nullptr ? reason : u"";
        }
        // Refusal and success both return 1; 0 means only that there was no response, so callers
        // must look at the status.
        return 1;
    }
    const WCHAR* auth = response->GetAuthToken();
    const WCHAR* cmn = response->GetCmnToken();
    m_tokens.auth_orivo = auth != nullptr ? auth : u"";
    m_tokens.cmn_orivo = cmn != nullptr ? cmn : u"";
    CLoginParser parser;
    ParseAnswerBody(*response, parser, m_result);
    return 1;
}

bool CLoginRequest::SetCredentials(const WCHAR* id, const WCHAR* password)
{
    if (id == nullptr || password == nullptr) {
        return false;
    }
    m_memberId = id;
    m_password = password;
    return true;
}

CString* CLoginRequest::GetTextPlace(int place)
{
    return TextAt(place, {&m_memberId, &m_password});
}

CApiRecord* CLoginRequest::GetRecordPlace(int place)
{
    return place == 3 ? &m_tokens : nullptr;
}
