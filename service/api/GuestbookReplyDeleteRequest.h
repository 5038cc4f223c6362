// CGuestbookReplyDeleteRequest (id 112): deletes a reply to a guestbook entry.
// Places: 1 owner id, 2 year, 3 entry number, 4 reply number.
#pragma once

#include "service/api/GuestbookEntryRequest.h"
#include "service/xml/EmptyResult.h"

class CGuestbookReplyDeleteRequest : public CGuestbookEntryRequest
{
public:
    static constexpr int kId = 112;

    bool Build(CHttpRequest* message) override;
    int OnResponse(CHttpResponse* response) override;
    CApiRecord* GetResult() override { return &m_result; }

    // A null text stores an empty one where not told otherwise.
    bool SetReplyNo(const WCHAR* reply) { return SetTextOrEmpty(4, reply); }

protected:
    CString* GetTextPlace(int place) override;
    CApiRecord* GetRecordPlace(int place) override { return place == 5 ? &m_result : nullptr; }

private:
    CString m_ownerId;
    CString m_year;
    CString m_entry;
    CString m_reply;
    CEmptyResult m_result;
};
