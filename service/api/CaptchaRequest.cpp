/*
 * Builds a POST with both texts in an XML body and reads the answer for its status alone. Build
 * makes the body before it touches the message, because SetHeaders needs it finished.
 */
#include "service/api/CaptchaRequest.h"

#include "service/http/RequestEncoding.h"

bool CCaptchaRequest::Build(CHttpRequest* message)
{
    CString body;
    if (message == nullptr || !BuildBody(body)) {
        return false;
    }
    StartMessage(*message, kId, HTTP_POST, u"spam.svc/spammer");
    SetHeaders(*message, HeaderOrder::J, body);
    return true;
}

bool CCaptchaRequest::BuildBody(CString& body)
{
    // The order differs from the places: the block code, place 2, comes first, and the typed text,
    // place 1, goes into Password.
    body = CString(u"<captchadata><code>") + WrapCData(m_code) + u"</code><Password>" +
           WrapCData(m_password) + u"</Password></captchadata>";
    return true;
}

int CCaptchaRequest::OnResponse(CHttpResponse* response)
{
    return OnResponseStatusOnly(response, nullptr);
}

CString* CCaptchaRequest::GetTextPlace(int place)
{
    switch (place) {
    case 1:
        return &m_password;
    case 2:
        return &m_code;
    default:
        return nullptr;
    }
}
