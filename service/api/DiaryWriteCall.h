// CDiaryWriteCall: the parameters and the message of CDiaryWriteRequest (id 117): a new diary entry (also the
// blog writing screen's diary copy). Places: 1 owner id, 2 folder number, 3 the entry's text, 4 to 6 the
// attachment names, 7 to 9 their sizes, 10 day, 11 year, 12 month (texts), 13 disclosure value (0); the
// result takes place 14. The answer's record and parser are bound to the call by CRequestWithAnswer.
#pragma once

#include "platform/SimpleArray.h"
#include "service/api/ApiRequest.h"

class CDiaryWriteCall : public CApiRequest
{
public:
    static constexpr int kId = 117;
    static constexpr int kResultPlace = 14;

    bool Build(CHttpRequest* message) override;
    bool BuildBody(CString& body) override;
    // The attachments of the next write: each replaces the list before it, so a second write
    // with the same request sends only its own pictures. Names and sizes go by index.
    bool SetAttachNames(const CSimpleArray<CString>& names);
    bool SetAttachSizes(const CSimpleArray<int>& sizes);
    // Year, month and day in that order; false at the first null one (those before it stay).
    bool SetDate(const WCHAR* year, const WCHAR* month, const WCHAR* day);
    bool SetOpenScope(int scope);

protected:
    CString* GetTextPlace(int place) override;
    int* GetIntPlace(int place) override;

private:
    CString m_ownerId;
    CString m_folder;
    CString m_content;
    CString m_day;
    CString m_year;
    CString m_month;
    int m_open = 0;
    CSimpleArray<CString> m_attachNames;
    CSimpleArray<int> m_attachSizes;
};
