// CApiRequest: the base of every web-service call.
//
// It holds what all calls share: the outcome (status and the service's error information),
// the request id, the authentication token, the URL cache flags and the User-Agent. A call
// class adds its parameters, each at a place (1, 2, 3 ... in the order the call lists them): a
// class tells which of its members stands at a place through GetTextPlace, GetIntPlace and
// GetRecordPlace, and a setter for a place the class does not have does nothing and returns
// false. Callers fill a call through its named setters (SetOwnerId here, the others on the call
// class or the family base it shares with its kin: CFolderRequest, CGuestbookYearRequest ...),
// each a name for one place with that place's rule for a missing text; the setters by place
// number below stay for checking a class's places.
//
// Build fills the HTTP message on the submitting thread; OnResponse reads the answer on the
// request manager's worker (or the cache queue's thread). Outside values reach a path only
// percent-encoded (EncodePathValue), and body values only escaped or in a split-safe CDATA
// section, so no value can change the request.
#pragma once

#include "platform/CString.h"
#include "service/api/HeaderOrder.h"
#include "service/http/HttpRequest.h"
#include "service/http/HttpResponse.h"
#include "service/xml/ApiErrorInfo.h"
#include "service/xml/ApiRecord.h"

#include <initializer_list>

class CXmlResponseParser;

class CApiRequest
{
public:
    // Before any answer.
    static constexpr int kStatusNoAnswer = -1000;
    // The request manager could not open a data connection.
    static constexpr int kStatusNoConnection = -999;
    // A cache mode that keeps the call away from the URL cache.
    static constexpr int kCacheNever = 2;
    // The most bytes of an XML answer's body the client reads. The service's pages are a few
    // tens of kilobytes (a post with its markup, a page of entries with their replies), so this
    // is far over any of them, and still lets a phone read and parse it in moments.
    static constexpr int kXmlAnswerBodyLimit = 4 * 1024 * 1024;
    // The most records (list entries of all its lists together) one answer may hold: far over
    // any list the service sends in one answer.
    static constexpr int kAnswerRecordLimit = 1000;
    // The same for a page of a list call: the service's pages hold nine to fifteen entries, with
    // the replies of those entries besides (a blog guestbook page of nine entries brings their
    // replies too), so the page size a call asks for is no bound of its records; this is far
    // over any page the service sends.
    static constexpr int kPageRecordLimit = 200;

    CApiRequest() = default;
    CApiRequest(const CApiRequest& other) = default;
    CApiRequest& operator=(const CApiRequest& other) = default;
    virtual ~CApiRequest() = default;

    // Fills the message completely; false (message untouched) for null or a failed body.
    virtual bool Build(CHttpRequest* message) = 0;
    // Reads the answer into the result record; 0 for null, else 1 whatever the status.
    virtual int OnResponse(CHttpResponse* response) = 0;
    // The XML body of a POST; the calls without one leave it empty.
    virtual bool BuildBody(CString& body);
    virtual CApiRecord* GetResult() = 0;
    // The most bytes of the answer's body the client reads for this call. A longer answer is no
    // answer of the service: the client takes its head alone, and the call fails as a malformed
    // answer does; OnResponse refuses such a body the same way, unparsed, whoever hands it over.
    virtual int GetAnswerBodyLimit() const { return kXmlAnswerBodyLimit; }
    // The most records the answer may hold (ReadAnswer): an answer with more is not the page
    // the call asked for, and fails as a malformed answer does.
    virtual int GetRecordLimit() const { return kAnswerRecordLimit; }

    int GetStatus() const { return m_status; }
    void SetStatus(int status) { m_status = status; }
    int GetRequestId() const { return m_requestId; }
    CApiErrorInfo& GetErrorInfo() { return m_errorInfo; }
    const CApiErrorInfo& GetErrorInfo() const { return m_errorInfo; }
    // A 200 answer whose body did not read as a whole document: its record holds only a part of
    // what was meant, so the call failed.
    bool IsAnswerMalformed() const { return m_answerMalformed; }
    int GetImageFlag() const { return m_imageFlag; }
    CApiRequest& SetCacheMode(int mode);
    int GetCacheMode() const { return m_cacheMode; }
    // Null stores an empty text.
    void SetAuthToken(const WCHAR* token);
    void SetMyId(const WCHAR* id);
    const CString& GetAuthToken() const { return m_authToken; }
    const CString& GetMyId() const { return m_myId; }
    // Marked by the request manager's Cancel.
    void SetCancelled(bool cancelled) { m_cancelled = cancelled ? 1 : 0; }
    bool IsCancelled() const { return m_cancelled != 0; }

    // "windowsmobile||homyard||" and the screen's width "x" height; also kept in the request.
    CString GetUserAgent();

    // Stores the answer's status and reads the service's error body of an answer other than
    // 200 into the error information, which holds nothing from earlier answers. 0 for status
    // 200, else 1.
    int CheckResponse(const CHttpResponse& response);
    // Back to the state before any answer: status -1000, no error information, the result
    // record cleared, not cancelled. The request manager does this on every submit: a failed
    // exchange leaves the status as it was, and the last answer's status and record must not pass
    // for the next call's.
    void ForgetAnswer();

    // Setters by place. A null text sets nothing and gives false.
    bool SetParam1(const WCHAR* text) { return SetTextIfGiven(1, text); }
    // Place 1 of every call that names an owner: the same rule as SetParam1.
    bool SetOwnerId(const WCHAR* text) { return SetTextIfGiven(1, text); }
    bool SetParam2(const WCHAR* text) { return SetTextIfGiven(2, text); }
    bool SetParam3(const WCHAR* text) { return SetTextIfGiven(3, text); }
    bool SetParam4(const WCHAR* text) { return SetTextIfGiven(4, text); }
    bool SetParam5(const WCHAR* text) { return SetTextIfGiven(5, text); }
    bool SetParam6(const WCHAR* text) { return SetTextIfGiven(6, text); }
    bool SetParam7(const WCHAR* text) { return SetTextIfGiven(7, text); }
    bool SetParam8(const WCHAR* text) { return SetTextIfGiven(8, text); }
    bool SetParam14(const WCHAR* text) { return SetTextIfGiven(14, text); }
    // A null text stores an empty one.
    bool SetParam1OrEmpty(const WCHAR* text) { return SetTextOrEmpty(1, text); }
    bool SetParam2OrEmpty(const WCHAR* text) { return SetTextOrEmpty(2, text); }
    bool SetParam3OrEmpty(const WCHAR* text) { return SetTextOrEmpty(3, text); }
    bool SetParam4OrEmpty(const WCHAR* text) { return SetTextOrEmpty(4, text); }
    bool SetParam5OrEmpty(const WCHAR* text) { return SetTextOrEmpty(5, text); }
    bool SetParam6OrEmpty(const WCHAR* text) { return SetTextOrEmpty(6, text); }
    bool SetParam7OrEmpty(const WCHAR* text) { return SetTextOrEmpty(7, text); }
    bool SetParam13OrEmpty(const WCHAR* text) { return SetTextOrEmpty(13, text); }
    // A null text stores "4".
    bool SetParam11OrDefault(const WCHAR* text);
    // Sets a given text but always answers false.
    bool SetParam2IfGiven(const WCHAR* text);
    bool SetParam3IfGiven(const WCHAR* text);
    bool TakeParam1(CString text) { return TakeText(1, text); }
    bool TakeParam2(CString text) { return TakeText(2, text); }
    bool TakeParam3(CString text) { return TakeText(3, text); }
    bool TakeParam4(CString text) { return TakeText(4, text); }
    // An empty text is taken too.
    bool TakeParam1NonEmpty(CString text) { return TakeText(1, text); }
    bool TakeParam2NonEmpty(CString text) { return TakeText(2, text); }
    bool TakeParam3NonEmpty(CString text) { return TakeText(3, text); }
    bool TakeParam4NonEmpty(CString text) { return TakeText(4, text); }
    bool TakeParam5NonEmpty(CString text) { return TakeText(5, text); }
    bool TakeParam6NonEmpty(CString text) { return TakeText(6, text); }
    bool TakeParam7NonEmpty(CString text) { return TakeText(7, text); }
    // The decimal text of the number at a text place; 0 stores an empty text (the paging values
    // of the calls travel as texts).
    bool SetParam3Number(int value) { return SetNumberText(3, value); }
    bool SetParam4Number(int value) { return SetNumberText(4, value); }
    CApiRequest& SetIntParam3(int value);
    bool SetIntParam5(int value) { return SetInt(5, value); }
    bool SetIntParam7(int value) { return SetInt(7, value); }

    CApiRecord* GetResultAtParam1() { return GetRecordPlace(1); }
    CApiRecord* GetResultAtParam2() { return GetRecordPlace(2); }
    CApiRecord* GetResultAtParam3() { return GetRecordPlace(3); }
    CApiRecord* GetResultAtParam4() { return GetRecordPlace(4); }
    CApiRecord* GetResultAtParam5() { return GetRecordPlace(5); }
    CApiRecord* GetResultAtParam6() { return GetRecordPlace(6); }
    CApiRecord* GetResultAtParam7() { return GetRecordPlace(7); }
    CApiRecord* GetResultAtParam8() { return GetRecordPlace(8); }
    CApiRecord* GetResultAtParam9() { return GetRecordPlace(9); }
    CApiRecord* GetResultAtParam11() { return GetRecordPlace(11); }
    CApiRecord* GetResultAtParam14() { return GetRecordPlace(14); }
    CApiRecord* GetResultAtParam24() { return GetRecordPlace(24); }

protected:
    // The means of the named setters: a text, a number or a decimal number text at a place.
    // SetTextIfGiven keeps the place as it was for a null text; SetTextOrEmpty stores an empty
    // text for it; SetNumberText stores 0 as an empty text.
    bool SetTextIfGiven(int place, const WCHAR* text);
    bool SetTextOrEmpty(int place, const WCHAR* text);
    bool TakeText(int place, const CString& text);
    bool SetInt(int place, int value);
    bool SetNumberText(int place, int value);

    // The member at a place, or null when the class has none of that kind there.
    virtual CString* GetTextPlace(int place) { return nullptr; }
    virtual int* GetIntPlace(int place) { return nullptr; }
    virtual CApiRecord* GetRecordPlace(int place) { return nullptr; }
    // The text member at a place: the first of the list stands at place 1, a null entry marks a
    // place without a text; null past the end of the list.
    static CString* TextAt(int place, std::initializer_list<CString*> members);

    void SetRequestId(int id) { m_requestId = id; }
    void SetImageFlag(int flag) { m_imageFlag = flag; }

    // The shared steps of Build: reset, the service host, the path, port 80, the id and the
    // method; then the headers in the call's order with the body at the "Content-Length" place.
    void StartMessage(CHttpRequest& message, int id, int method, const CString& path);
    void SetHeaders(CHttpRequest& message, HeaderOrder order, const CString& body);
    // The shared OnResponse: the record cleared, the status checked, a 200 body parsed.
    int ReadAnswer(CHttpResponse* response, CXmlResponseParser& parser, CApiRecord& record);
    // The OnResponse of the calls whose answer body is never read: the record (if any)
    // cleared, the status checked.
    int OnResponseStatusOnly(CHttpResponse* response, CApiRecord* record);

private:
    int m_status = kStatusNoAnswer;
    int m_requestId = 0;
    CString m_authToken;
    CString m_myId;
    int m_cancelled = 0;
    CString m_userAgent;
    int m_imageFlag = 0;
    int m_cacheMode = 0;
    bool m_answerMalformed = false;
    CApiErrorInfo m_errorInfo;
};

// The body of a 200 answer as wide text (from UTF-8); empty without a body.
CString GetAnswerText(const CHttpResponse& response);
// Parses the answer's UTF-8 body into the record. False when the body did not read as a whole
// document (an empty body, one cut short, one with more records than the parser's bound).
bool ParseAnswerBody(const CHttpResponse& response, CXmlResponseParser& parser, CApiRecord& record);
