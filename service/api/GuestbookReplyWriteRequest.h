// CGuestbookReplyWriteRequest (id 113): a reply to a guestbook entry.
// Places: 1 owner id, 2 year, 3 entry number, 4 the reply's text, 5 secret flag (0).
#pragma once

#include "service/api/GuestbookEntryRequest.h"
#include "service/xml/EmptyResult.h"

class CGuestbookReplyWriteRequest : public CGuestbookEntryRequest
{
public:
    static constexpr int kId = 113;

    bool Build(CHttpRequest* message) override;
    int OnResponse(CHttpResponse* response) override;
    bool BuildBody(CString& body) override;
    CApiRecord* GetResult() override { return &m_result; }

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
    CString m_entry;
    CString m_content;
    int m_secret = 0;
    CEmptyResult m_result;
};
