// CBlogCommentListRequest (id 144): one page of a blog post's comments. Places: 1 owner id,
// 2 post number, 3 page number, 4 comments per page. The answer carries the anonymous writers'
// comment passwords, so it never goes to the URL cache.
#pragma once

#include "service/api/ApiRequest.h"
#include "service/xml/BlogCommentListResult.h"

class CBlogCommentListRequest : public CApiRequest
{
public:
    static constexpr int kId = 144;

    CBlogCommentListRequest() { SetCacheMode(kCacheNever); }

    bool Build(CHttpRequest* message) override;
    int OnResponse(CHttpResponse* response) override;
    CApiRecord* GetResult() override { return &m_result; }
    int GetRecordLimit() const override { return kPageRecordLimit; }
    CBlogCommentListResult& GetComments() { return m_result; }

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
