// CBlogGuestbookDeleteRequest (id 149): deletes an entry of a blog's guestbook; only the status tells
// the outcome. Places: 1 owner id, 2 guestbook number, 3 entry number.
#pragma once

#include "service/api/BlogGuestbookEntryRequest.h"

class CBlogGuestbookDeleteRequest : public CBlogGuestbookEntryRequest
{
public:
    static constexpr int kId = 149;

    bool Build(CHttpRequest* message) override;
    int OnResponse(CHttpResponse* response) override;
    CApiRecord* GetResult() override { return &m_result; }

protected:
    CString* GetTextPlace(int place) override;
    CApiRecord* GetRecordPlace(int place) override { return place == 4 ? &m_result : nullptr; }

private:
    CString m_ownerId;
    CString m_guestbook;
    CString m_entry;
    // Nothing of the answer is kept: a bare record.
    CApiRecord m_result;
};
