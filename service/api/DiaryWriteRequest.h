// CDiaryWriteRequest (id 117): a new diary entry (also the blog writing screen's diary copy).
// Places: 1 owner id, 2 folder number, 3 the entry's text, 10 day, 11 year, 12 month (texts),
// 13 disclosure value (0); the attachments are set by their own setters; the result takes
// place 14.
#pragma once

#include "platform/SimpleArray.h"
#include "service/api/FolderRequest.h"
#include "service/xml/DiaryWriteResult.h"

class CDiaryWriteRequest : public CFolderRequest
{
public:
    static constexpr int kId = 117;

    bool Build(CHttpRequest* message) override;
    // The record is cleared before every answer, so an answer without a number leaves none
    // (the parser alone would keep the number of the write before).
    int OnResponse(CHttpResponse* response) override;
    bool BuildBody(CString& body) override;
    CApiRecord* GetResult() override { return &m_result; }
    CDiaryWriteResult& GetWriteResult() { return m_result; }

    // The attachments of the next write: each replaces the list before it, so a second write
    // with the same request sends only its own pictures. Names and sizes go by index.
    bool SetAttachNames(const CSimpleArray<CString>& names);
    bool SetAttachSizes(const CSimpleArray<int>& sizes);
    // Year, month and day in that order; false at the first null one (those before it stay).
    bool SetDate(const WCHAR* year, const WCHAR* month, const WCHAR* day);
    bool SetOpenScope(int scope);

    // A null text stores an empty one where not told otherwise.
    bool SetText(const WCHAR* text) { return SetTextOrEmpty(3, text); }

protected:
    CString* GetTextPlace(int place) override;
    int* GetIntPlace(int place) override { return place == 13 ? &m_open : nullptr; }
    CApiRecord* GetRecordPlace(int place) override { return place == 14 ? &m_result : nullptr; }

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
    CDiaryWriteResult m_result;
};
