// CBlogPostRequest (id 143): one blog post with its next and previous posts and a page of
// its comments. Places: 1 owner id, 2 post number, 3 show-comments value, 4 comment page number,
// 5 comments per page. The answer carries the anonymous writers' comment passwords, so it never
// goes to the URL cache.
#pragma once

#include "service/api/BlogOnePostRequest.h"
#include "service/xml/BlogPostResult.h"

class CBlogPostRequest : public CBlogOnePostRequest
{
public:
    static constexpr int kId = 143;

    CBlogPostRequest() { SetCacheMode(kCacheNever); }

    bool Build(CHttpRequest* message) override;
    int OnResponse(CHttpResponse* response) override;
    CApiRecord* GetResult() override { return &m_result; }
    int GetRecordLimit() const override { return kPageRecordLimit; }
    CBlogPostResult& GetPost() { return m_result; }

protected:
    CString* GetTextPlace(int place) override;
    CApiRecord* GetRecordPlace(int place) override { return place == 6 ? &m_result : nullptr; }

private:
    CString m_ownerId;
    CString m_post;
    CString m_showComment;
    CString m_page;
    CString m_perPage;
    CBlogPostResult m_result;
};
