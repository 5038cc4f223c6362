// CGuestbookDeleteRequest (id 111): deletes a guestbook entry.
// Places: 1 owner id, 2 year, 3 entry number.
#pragma once

#include "service/api/GuestbookEntryRequest.h"
#include "service/xml/EmptyResult.h"

// The setters of the base classes address the year as place 2 and the entry as place 3, so
// GetTextPlace must keep these two members at those numbers.
class CGuestbookDeleteRequest : public CGuestbookEntryRequest
{
public:
    static constexpr int kId = 111;

    bool Build(CHttpRequest* message) override;
    int OnResponse(CHttpResponse* response) override;
    CApiRecord* GetResult() override { return &m_result; }

protected:
    CString* GetTextPlace(int place) override;
    CApiRecord* GetRecordPlace(int place) override { return place == 4 ? &m_result : nullptr; }

private:
    CString m_ownerId;
    CString m_year;
    CString m_entry;
    CEmptyResult m_result;
};
