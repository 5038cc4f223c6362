// CBlogCommentListRequest (id 144): one page of a blog post's comments. Places: 1 owner id,
// 2 post number, 3 page number, 4 comments per page. The answer carries the anonymous writers'
// comment passwords, so it never goes to the URL cache.
#pragma once

#include "service/api/BlogOnePostRequest.h"
#include "service/xml/BlogCommentListResult.h"

class CBlogCommentListRequest : public CBlogOnePostRequest
{
public:
    static constexpr int kId = 144;

    CBlogCommentListRequest() { SetCacheMode(kCacheNever); }

    bool Build(CHttpRequest* message) override;
    int OnResponse(CHttpResponse* response) override;
    CApiRecord* GetResult() override { return &m_result; }
    int GetRecordLimit() const override { return kPageRecordLimit; }
    CBlogCommentListResult& GetComments() { return m_result; }

    // A null text stores an empty one where not told otherwise.
    bool SetPage(const WCHAR* page) { return SetTextOrEmpty(3, page); }
    bool SetPerPage(const WCHAR* count) { return SetTextOrEmpty(4, count); }

protected:
    CString* GetTextPlace(int place) override;
    CApiRecord* GetRecordPlace(int place) override { return place == 5 ? &m_result : nullptr; }

private:
    CString m_ownerId;
    CString m_post;
    CString m_page;
    CString m_perPage;
    CBlogCommentListResult m_result;
};
