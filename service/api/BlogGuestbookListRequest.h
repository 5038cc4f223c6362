// CBlogGuestbookListRequest (id 147): one page of a blog's guestbook. Places: 1 owner id, 2 page
// number, 3 entries per page, 4 search value, 5 show-all value, 6 guestbook number (the first
// value of the path after the owner).
#pragma once

#include "service/api/ApiRequest.h"
#include "service/xml/BlogGuestbookListResult.h"

class CBlogGuestbookListRequest : public CApiRequest
{
public:
    static constexpr int kId = 147;

    bool Build(CHttpRequest* message) override;
    int OnResponse(CHttpResponse* response) override;
    CApiRecord* GetResult() override { return &m_result; }
    int GetRecordLimit() const override { return kPageRecordLimit; }
    CBlogGuestbookListResult& GetGuestbook() { return m_result; }

protected:
    CString* GetTextPlace(int place) override;
    CApiRecord* GetRecordPlace(int place) override { return place == 7 ? &m_result : nullptr; }

private:
    CString m_ownerId;
    CString m_page;
    CString m_perPage;
    CString m_search;
    CString m_showAll;
    CString m_guestbook;
    CBlogGuestbookListResult m_result;
};
