// CGuestbookWriteRequest (id 110): a new entry in a home page's guestbook.
// Places: 1 owner id, 2 year, 3 not used, 4 the entry's text, 5 secret flag (0).
#pragma once

#include "service/api/GuestbookYearRequest.h"
#include "service/xml/GuestbookWriteResult.h"

class CGuestbookWriteRequest : public CGuestbookYearRequest
{
public:
    static constexpr int kId = 110;

    bool Build(CHttpRequest* message) override;
    int OnResponse(CHttpResponse* response) override;
    bool BuildBody(CString& body) override;
    CApiRecord* GetResult() override { return &m_result; }
    CGuestbookWriteResult& GetWritten() { return m_result; }

    // A null text stores an empty one where not told otherwise.
    bool SetText(const WCHAR* text) { return SetTextOrEmpty(4, text); }
    bool SetSecret(int secret) { return SetInt(5, secret); }

protected:
    CString* GetTextPlace(int place) override;
    int* GetIntPlace(int place) override;
    CApiRecord* GetRecordPlace(int place) override { return place == 6 ? &m_result : nullptr; }

private:
    CString m_ownerId;
    CString m_year;
    CString m_unused;
    CString m_content;
    int m_secret = 0;
    CGuestbookWriteResult m_result;
};
