/*
 * Posts the album entry for a picture as a small XML document. Build takes the body from BuildBody
 * and addresses it to the folder's path; OnResponse has CPhotoPostParser fill m_result.
 */
#include "service/api/PhotoPostRequest.h"

#include "service/http/RequestEncoding.h"
#include "service/xml/PhotoPostParser.h"

bool CPhotoPostRequest::Build(CHttpRequest* message)
{
    CString body;
    // The null test comes first, so no body is built without a message to carry it.
    if (message == nullptr || !BuildBody(body)) {
        return false;
    }
    const CString path =
        CString(u"hmyd.svc/") + EncodePathValue(m_ownerId) + u"/photo/folder/" + EncodePathValue(m_folder);
    StartMessage(*message, kId, HTTP_POST, path);
    SetHeaders(*message, HeaderOrder::C, body);
    return true;
}

// Every value goes out escaped, the title too: markup typed into it would otherwise break the body.
bool CPhotoPostRequest::BuildBody(CString& body)
{
    // An unset text still sends its element, only empty; sopen and searchopen are fixed at 0.
    body = CString(u"<photo><title>") + EscapeXmlText(m_title) + u"</title><content>" +
           EscapeXmlText(m_content) + u"</content><attach_nm>" + EscapeXmlText(m_attachName) +
           u"</attach_nm><attach_size>" + EscapeXmlText(m_attachSize) + u"</attach_size><bopen>" +
           EscapeXmlText(m_open) + u"</bopen><sopen>0</sopen><searchopen>0</searchopen></photo>";
    return true;
}

int CPhotoPostRequest::OnResponse(CHttpResponse* response)
{
    CPhotoPostParser parser;
    return ReadAnswer(response, parser, m_result);
}

CString* CPhotoPostRequest::GetTextPlace(int place)
{
    // The order of this list gives the place numbers, so it must agree with the setters: SetTitle
    // writes place 3, the third entry.
    return TextAt(place,
                  {&m_ownerId, &m_folder, &m_title, &m_content, &m_attachName, &m_attachSize, &m_open});
}
