// CDiaryReplyRequest (ids 120 and 121): the comments of a diary entry: a page of them (list flag
// set) or a new comment, whose answer is the comment page again; both answers fill the result.
// Places: 1 owner id, 2 folder number, 3 entry number, 4 the comment's text, 5 list flag (0),
// 6 parent comment number, 7 page (0: none); the result takes place 8. A write after a list
// keeps the page the list used.
#pragma once

#include "service/api/FolderItemRequest.h"
#include "service/xml/DiaryReplyListResult.h"

class CDiaryReplyRequest : public CFolderItemRequest
{
public:
    static constexpr int kIdList = 120;
    static constexpr int kIdWrite = 121;

    bool Build(CHttpRequest* message) override;
    int OnResponse(CHttpResponse* response) override;
    bool BuildBody(CString& body) override;
    CApiRecord* GetResult() override { return &m_result; }
    int GetRecordLimit() const override { return kPageRecordLimit; }
    CDiaryReplyListResult& GetList() { return m_result; }

    // A null text stores an empty one where not told otherwise.
    bool SetText(const WCHAR* text) { return SetTextOrEmpty(4, text); }
    bool SetListFlag(int list) { return SetInt(5, list); }
    bool SetParentNo(const WCHAR* parent) { return SetTextOrEmpty(6, parent); }
    bool SetPage(int page) { return SetInt(7, page); }

protected:
    CString* GetTextPlace(int place) override;
    int* GetIntPlace(int place) override;
    CApiRecord* GetRecordPlace(int place) override { return place == 8 ? &m_result : nullptr; }

private:
    CString m_ownerId;
    CString m_folder;
    CString m_entry;
    CString m_content;
    int m_list = 0;
    CString m_parent;
    int m_page = 0;
    CDiaryReplyListResult m_result;
};
