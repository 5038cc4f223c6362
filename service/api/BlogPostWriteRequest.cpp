/*
 * Sends a new post as an XML document and reads the service's answer into the write result. The
 * texts live in one array indexed by TextIndex, which the place-based setters fill and BuildBody
 * reads. Attachments come from two parallel lists that share one count, so names and sizes must be
 * given in the same order.
 */
#include "service/api/BlogPostWriteRequest.h"

#include "service/http/RequestEncoding.h"
#include "service/xml/BlogWriteParser.h"

bool CBlogPostWriteRequest::Build(CHttpRequest* message)
{
    CString body;
    if (message == nullptr || !BuildBody(body)) {
        return false;
    }
    StartMessage(*message, kId, HTTP_POST,
                 CString(u"blog.svc/") + EncodePathValue(m_texts[OwnerId]) + u"/board");
    SetHeaders(*message, HeaderOrder::D, body);
    return true;
}

bool CBlogPostWriteRequest::BuildBody(CString& body)
{
    body = u"<BlogPost>";
    body += Element(u"LmenuSeq", m_texts[LmenuSeq]);
    body += Element(u"SmenuSeq", m_texts[SmenuSeq]);
    body += Element(u"Title", m_texts[Title]);
    body += Element(u"Content", m_texts[Content]);
    body += u"<AttachList>";
    for (int i = 0; i < m_attachCount; ++i) {
        // Names and sizes are paired by index alone.
        body += u"<AttachListElement>";
        body += Element(u"AttachName", EntryAt(m_attachNames, i));
        body += Element(u"AttachSize", EntryAt(m_attachSizes, i));
        body += u"</AttachListElement>";
    }
    body += u"</AttachList>";
    body += Element(u"NoticeYn", m_texts[NoticeYn]);
    body += Element(u"SecretYn", m_texts[SecretYn]);
    body += Element(u"ScrapAuth", m_texts[ScrapAuth]);
    body += Element(u"SearchYn", m_texts[SearchYn]);
    body += Element(u"CommentAuth", m_texts[CommentAuth]);
    body += Element(u"ScrapYn", m_texts[ScrapYn]);
    body += Element(u"Bopen", m_texts[Bopen]);
    body += Element(u"DiaryDate", m_texts[DiaryDate]);
    body += Element(u"DiaryWeather", m_texts[DiaryWeather]);
    body += Element(u"DiaryFeel", m_texts[DiaryFeel]);
    body += Element(u"Tag", m_texts[Tag]);
    body += u"</BlogPost>";
    return true;
}

int CBlogPostWriteRequest::OnResponse(CHttpResponse* response)
{
    CBlogWriteParser parser;
    return ReadAnswer(response, parser, m_result);
}

void CBlogPostWriteRequest::SetAttachNames(const CSimpleArray<CString>& names)
{
    m_attachNames = names;
    // Both setters write the shared count, so the later call decides: three names followed by two
    // sizes give a count of 2, and the third name is not sent.
    m_attachCount = names.GetSize();
}

void CBlogPostWriteRequest::SetAttachSizes(const CSimpleArray<CString>& sizes)
{
    m_attachSizes = sizes;
    m_attachCount = sizes.GetSize();
}

CString* CBlogPostWriteRequest::GetTextPlace(int place)
{
    // Places map straight onto TextIndex, so the enum order is part of the numbering: place 2 is
    // index 0 (OwnerId) and place 17 is index 15 (Tag). Places 1 and 18 give -1 and 16, which fall
    // outside the array and return null.
    const int index = place - kFirstText;
    return index >= 0 && index < kTextCount ? &m_texts[index] : nullptr;
}

CString CBlogPostWriteRequest::Element(const WCHAR* name, const CString& value)
{
    // The name goes into both tags unescaped, so it must be a valid XML element name; only the
    // value is wrapped.
    return CString(u"<") + name + u">" + WrapCData(value) + u"</" + name + u">";
}

CString CBlogPostWriteRequest::EntryAt(const CSimpleArray<CString>& list, int index)
{
    // The count may exceed this list's length when the other list was set last, hence the bounds
    // check.
    return index < list.GetSize() ? list[index] : CString();
}
