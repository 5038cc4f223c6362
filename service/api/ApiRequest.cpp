/*
 * Holds what the service requests share: filling in the message, judging the answer and storing
 * parameters by place number. A derived Build calls StartMessage and then SetHeaders; its
 * OnResponse passes a parser and a record to ReadAnswer, which checks the status, then the size,
 * then parses. The outcome stays in the request as status, error details and a malformed flag, and
 * ForgetAnswer resets these. The setters find their target through the derived class's place
 * methods, so an unknown place is refused with false.
 */
#include "service/api/ApiRequest.h"

#include "platform/WideFormat.h"
#include "service/api/ScreenSize.h"
#include "service/http/ServiceHosts.h"
#include "service/http/Utf8String.h"
#include "service/xml/ApiErrorParser.h"
#include "service/xml/XmlResponseParser.h"

#include <string>
#include <vector>

namespace {

enum class HeaderItem
{
    Charset,
    ContentType,
    ContentLength,
    Auth,
    UserAgent,
};

// The sequence matters as well as the set, because SetHeaders calls the message's setters in this
// order. D and E hold the same five items and differ only in whether Auth or UserAgent comes last.
std::vector<HeaderItem> ItemsOf(HeaderOrder order)
{
    using H = HeaderItem;
    switch (order) {
    case HeaderOrder::A:
        return {H::ContentType, H::Auth, H::UserAgent};
    case HeaderOrder::B:
        return {H::Charset, H::ContentType, H::Auth, H::UserAgent};
    case HeaderOrder::C:
        return {H::ContentType, H::ContentLength, H::Auth, H::UserAgent};
    case HeaderOrder::D:
        return {H::Charset, H::ContentType, H::ContentLength, H::Auth, H::UserAgent};
    case HeaderOrder::E:
        return {H::Charset, H::ContentType, H::ContentLength, H::UserAgent, H::Auth};
    case HeaderOrder::F:
        return {H::ContentType, H::UserAgent, H::Auth};
    case HeaderOrder::G:
        return {H::Charset, H::ContentType, H::UserAgent, H::Auth};
    case HeaderOrder::H:
        return {H::Charset, H::ContentLength, H::ContentType, H::UserAgent, H::Auth};
    case HeaderOrder::I:
        return {H::ContentLength, H::ContentType, H::UserAgent, H::Auth};
    case HeaderOrder::J:
        return {H::ContentLength, H::ContentType, H::Auth, H::UserAgent};
    case HeaderOrder::K:
        return {H::ContentType, H::ContentLength, H::UserAgent};
    }
    // A value outside the enumeration yields no items, so no header is set.
    return {};
}

} // namespace

// A missing body and a failed conversion both give an empty string, which CheckResponse takes as
// an error without details.
CString GetAnswerText(const CHttpResponse& response)
{
    std::vector<BYTE> body;
    if (response.GetBody(body) <= 0) {
        return CString();
    }
    CUtf8String text;
    text.SetUtf8(reinterpret_cast<const char*>(body.data()));
    const WCHAR* wide = text.GetWide();
    return wide != nullptr ? CString(wide) : CString();
}

bool ParseAnswerBody(const CHttpResponse& response, CXmlResponseParser& parser, CApiRecord& record)
{
    // The parser takes the body's UTF-8 bytes straight into its own reused buffer. A 200 without
    // a body, or with one whose root never closes, is an answer cut short, not an empty list.
    if (!parser.SetUtf8(response.GetBodyData(), response.GetBodyLength())) {
        return false;
    }
    // The record is the parser's target while it runs, so a false return may leave it partly
    // filled; ReadAnswer clears it in that case.
    parser.SetResult(&record);
    return parser.Parse() == XML_PARSE_FINISHED && parser.IsWholeDocument();
}

// The default for requests that send no body: an empty text, reported as success.
bool CApiRequest::BuildBody(CString& body)
{
    body.Empty();
    return true;
}

CApiRequest& CApiRequest::SetCacheMode(int mode)
{
    m_cacheMode = mode;
    return *this;
}

void CApiRequest::SetAuthToken(const WCHAR* token)
{
    m_authToken = token != nullptr ? token : u"";
}

void CApiRequest::SetMyId(const WCHAR* id)
{
    m_myId = id != nullptr ? id : u"";
}

CString CApiRequest::GetUserAgent()
{
    const ScreenSize screen = GetScreenSize();
    // On a screen of 480 by 800 the text ends in 480x800. It is kept in the member as well as
    // returned.
    m_userAgent = CString(FormatWide(u"windowsmobile||homyard||%dx%d", screen.width, screen.height));
    return m_userAgent;
}

// Returns 0 for status 200 and 1 for any other, with the error details filled only if the body is
// recognised.
int CApiRequest::CheckResponse(const CHttpResponse& response)
{
    m_status = response.GetStatusCode();
    // Nothing of an earlier answer may be taken for this one's error (a stale block code
    // would send the member to the captcha screen for an ordinary failure).
    m_errorInfo.Clear();
    if (m_status == 200) {
        return 0;
    }
    const CString text = GetAnswerText(response);
    if (text.IsEmpty()) {
        return 1;
    }
    // All three names must occur, or HttpSpamData alone, before the text is parsed as a service
    // error. Any other error page leaves the details cleared.
    const bool statusData = text.Find(u"HttpStatusData") >= 0 && text.Find(u"Description") >= 0 &&
                            text.Find(u"HttpStatusCode") >= 0;
    if (statusData || text.Find(u"HttpSpamData") >= 0) {
        CApiErrorParser parser;
        parser.SetText(text.GetString());
        parser.SetResult(&m_errorInfo);
        parser.Parse();
    }
    return 1;
}

bool CApiRequest::SetParam11OrDefault(const WCHAR* text)
{
    // Only null selects the default; an empty text is stored as empty.
    return SetTextOrEmpty(11, text != nullptr ? text : u"4");
}

bool CApiRequest::SetParam2IfGiven(const WCHAR* text)
{
    SetTextIfGiven(2, text);
    return false;
}

bool CApiRequest::SetParam3IfGiven(const WCHAR* text)
{
    SetTextIfGiven(3, text);
    return false;
}

CApiRequest& CApiRequest::SetIntParam3(int value)
{
    SetInt(3, value);
    return *this;
}

void CApiRequest::StartMessage(CHttpRequest& message, int id, int method, const CString& path)
{
    // The reset comes first, so SetHeaders has to follow this call and not precede it.
    message.Reset();
    message.SetHost(GetServiceHost().GetString());
    message.SetPath(path.GetString());
    message.SetPort(80);
    SetRequestId(id);
    message.SetMethod(method);
}

void CApiRequest::SetHeaders(CHttpRequest& message, HeaderOrder order, const CString& body)
{
    for (HeaderItem item : ItemsOf(order)) {
        switch (item) {
        case HeaderItem::Charset:
            message.SetCharset(u"UTF-8");
            break;
        case HeaderItem::ContentType:
            message.SetContentType(u"TEXT/XML");
            break;
        case HeaderItem::ContentLength:
            // The body travels with this item, so an order without ContentLength, such as A,
            // ignores the body argument.
            message.SetBodyText(body.GetString());
            break;
        case HeaderItem::Auth:
            message.SetAuthHeader(m_authToken.GetString());
            break;
        case HeaderItem::UserAgent:
            message.SetUserAgent(GetUserAgent().GetString());
            break;
        }
    }
}

// Puts the request back to its state before any answer; a request without a result record is
// allowed.
void CApiRequest::ForgetAnswer()
{
    m_status = kStatusNoAnswer;
    m_errorInfo.Clear();
    m_cancelled = 0;
    m_answerMalformed = false;
    if (CApiRecord* result = GetResult()) {
        result->Clear();
    }
}

// Returns 0 only when there is no response at all. A 404 returns 1 with an empty record, and so
// does a 200 cut short, which also sets m_answerMalformed. Callers therefore need the status and
// the flag, not just the return value.
int CApiRequest::ReadAnswer(CHttpResponse* response, CXmlResponseParser& parser, CApiRecord& record)
{
    if (OnResponseStatusOnly(response, &record) == 0) {
        return 0;
    }
    if (m_status != 200) {
        return 1;
    }
    // A body over the call's limit is no answer of the service, whoever handed it over: it is
    // refused before a byte of it is converted or parsed.
    parser.SetRecordLimit(GetRecordLimit());
    // The length is tested first, and the short circuit keeps an oversized body away from the
    // parser.
    m_answerMalformed =
        response->GetBodyLength() > GetAnswerBodyLimit() || !ParseAnswerBody(*response, parser, record);
    if (m_answerMalformed) {
        // Nothing of a broken answer passes for data.
        record.Clear();
    }
    return 1;
}

int CApiRequest::OnResponseStatusOnly(CHttpResponse* response, CApiRecord* record)
{
    // The record is cleared before the null test, so old data goes even when no response came.
    if (record != nullptr) {
        record->Clear();
    }
    if (response == nullptr) {
        return 0;
    }
    CheckResponse(*response);
    return 1;
}

CString* CApiRequest::TextAt(int place, std::initializer_list<CString*> members)
{
    // Places count from 1: with three members, place 3 gives the third, while 0 and 4 give null.
    // Testing for less than 1 first keeps a negative place from reaching the unsigned cast.
    if (place < 1 || static_cast<std::size_t>(place) > members.size()) {
        return nullptr;
    }
    return members.begin()[place - 1];
}

bool CApiRequest::SetTextIfGiven(int place, const WCHAR* text)
{
    CString* target = GetTextPlace(place);
    // A null text keeps the stored value, unlike SetTextOrEmpty, which overwrites it with an empty
    // one.
    if (text == nullptr || target == nullptr) {
        return false;
    }
    *target = text;
    return true;
}

bool CApiRequest::SetTextOrEmpty(int place, const WCHAR* text)
{
    CString* target = GetTextPlace(place);
    if (target == nullptr) {
        return false;
    }
    *target = text != nullptr ? text : u"";
    return true;
}

bool CApiRequest::TakeText(int place, const CString& text)
{
    CString* target = GetTextPlace(place);
    if (target == nullptr) {
        return false;
    }
    *target = text;
    return true;
}

bool CApiRequest::SetInt(int place, int value)
{
    int* target = GetIntPlace(place);
    // Integer places are looked up apart from text places, so a number here does not reach a text
    // member.
    if (target == nullptr) {
        return false;
    }
    *target = value;
    return true;
}

bool CApiRequest::SetNumberText(int place, int value)
{
    CString* target = GetTextPlace(place);
    if (target == nullptr) {
        return false;
    }
    // Zero means not given: 12 is stored as the text 12, but 0 empties the member, and the album
    // list then leaves out its page parameter.
    if (value == 0) {
        target->Empty();
    } else {
        *target = CString(FormatWide(u"%d", value));
    }
    return true;
}
