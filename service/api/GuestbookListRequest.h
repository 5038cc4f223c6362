// CGuestbookListRequest (id 107): one page of a home page's guestbook for a year.
// Places: 1 owner id, 2 year, 3 with replies (0), 4 page (-1: none), 5 writer filter.
#pragma once

#include "service/api/GuestbookYearRequest.h"
#include "service/xml/GuestbookListResult.h"

class CGuestbookListRequest : public CGuestbookYearRequest
{
public:
    static constexpr int kId = 107;

    bool Build(CHttpRequest* message) override;
    int OnResponse(CHttpResponse* response) override;
    CApiRecord* GetResult() override { return &m_result; }
    int GetRecordLimit() const override { return kPageRecordLimit; }
    CGuestbookListResult& GetList() { return m_result; }

    bool SetWithReply(int withReply);
    // A negative page sets nothing and gives false.
    bool SetPage(int page);

    // A null text stores an empty one where not told otherwise.
    bool SetWriterFilter(const WCHAR* writer) { return SetTextOrEmpty(5, writer); }

protected:
    CString* GetTextPlace(int place) override;
    int* GetIntPlace(int place) override;
    CApiRecord* GetRecordPlace(int place) override { return place == 6 ? &m_result : nullptr; }

private:
    CString m_ownerId;
    CString m_year;
    int m_withReply = 0;
    int m_page = -1;
    CString m_writer;
    CGuestbookListResult m_result;
};
