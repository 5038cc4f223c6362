// CBlogPostListRequest (ids 136 and 137): one page of the posts of a blog menu, or of one folder
// of it. Places: 1 owner id, 2 menu number, 3 page number, 4 posts per page, 5 folder number
// (empty: the whole menu, id 136; else the folder, id 137).
#pragma once

#include "service/api/BlogMenuRequest.h"
#include "service/xml/BlogPostListResult.h"

class CBlogPostListRequest : public CBlogMenuRequest
{
public:
    static constexpr int kMenuId = 136;
    static constexpr int kFolderId = 137;

    bool Build(CHttpRequest* message) override;
    int OnResponse(CHttpResponse* response) override;
    CApiRecord* GetResult() override { return &m_result; }
    int GetRecordLimit() const override { return kPageRecordLimit; }
    CBlogPostListResult& GetPosts() { return m_result; }

    // A null text stores an empty one where not told otherwise.
    // A null page keeps the one set before.
    bool SetPage(const WCHAR* page) { return SetTextIfGiven(3, page); }
    bool SetFolderNo(const WCHAR* folder) { return SetTextOrEmpty(5, folder); }

protected:
    CString* GetTextPlace(int place) override;
    CApiRecord* GetRecordPlace(int place) override { return place == 6 ? &m_result : nullptr; }

private:
    CString m_ownerId;
    CString m_menu;
    CString m_page;
    CString m_perPage;
    CString m_folder;
    CBlogPostListResult m_result;
};
