// CBlogGuestbookReplyDeleteRequest (id 151): deletes a reply in a blog's guestbook; only the status tells
// the outcome. Places: 1 owner id, 2 guestbook number, 3 entry number, 4 reply number.
#pragma once

#include "service/api/BlogGuestbookEntryRequest.h"

class CBlogGuestbookReplyDeleteRequest : public CBlogGuestbookEntryRequest
{
public:
    static constexpr int kId = 151;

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
    CString m_guestbook;
    CString m_entry;
    CString m_reply;
    // Nothing of the answer is kept: a bare record.
    CApiRecord m_result;
};
