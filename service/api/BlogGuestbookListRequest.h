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

    // A null text stores an empty one where not told otherwise.
    // A null page keeps the one set before.
    bool SetPage(const WCHAR* page) { return SetTextIfGiven(2, page); }
    // A null count keeps the one set before.
    bool SetPerPage(const WCHAR* count) { return SetTextIfGiven(3, count); }
    bool SetSearch(const WCHAR* value) { return SetTextOrEmpty(4, value); }
    // A null value keeps the one set before.
    bool SetShowAll(const WCHAR* value) { return SetTextIfGiven(5, value); }
    // A null guestbook keeps the one set before.
    bool SetGuestbookNo(const WCHAR* guestbook) { return SetTextIfGiven(6, guestbook); }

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
