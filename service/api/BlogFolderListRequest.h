// CBlogFolderListRequest (id 140): the folders of a blog menu, one page of them.
// Places: 1 owner id, 2 menu number, 3 page number, 4 folders per page.
#pragma once

#include "service/api/BlogMenuRequest.h"
#include "service/xml/BlogFolderListResult.h"

class CBlogFolderListRequest : public CBlogMenuRequest
{
public:
    static constexpr int kId = 140;

    bool Build(CHttpRequest* message) override;
    int OnResponse(CHttpResponse* response) override;
    CApiRecord* GetResult() override { return &m_result; }
    CBlogFolderListResult& GetFolders() { return m_result; }

    // A null text stores an empty one where not told otherwise.
    bool SetPage(const WCHAR* page) { return SetTextOrEmpty(3, page); }
    bool SetPerPage(const WCHAR* count) { return SetTextOrEmpty(4, count); }

protected:
    CString* GetTextPlace(int place) override;
    CApiRecord* GetRecordPlace(int place) override { return place == 5 ? &m_result : nullptr; }

private:
    CString m_ownerId;
    CString m_menu;
    CString m_page;
    CString m_perPage;
    CBlogFolderListResult m_result;
};
