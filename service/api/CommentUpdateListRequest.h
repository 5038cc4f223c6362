// CCommentUpdateListRequest (id 163): the new comments on the member's posts. Place 1: the page
// (1, always sent); the result takes place 2.
#pragma once

#include "service/api/ApiRequest.h"
#include "service/xml/CommentUpdateListResult.h"

class CCommentUpdateListRequest : public CApiRequest
{
public:
    static constexpr int kId = 163;

    bool Build(CHttpRequest* message) override;
    int OnResponse(CHttpResponse* response) override;
    CApiRecord* GetResult() override { return &m_result; }
    CCommentUpdateListResult& GetList() { return m_result; }

    CCommentUpdateListRequest& SetPage(int page);

protected:
    int* GetIntPlace(int place) override { return place == 1 ? &m_page : nullptr; }
    CApiRecord* GetRecordPlace(int place) override { return place == 2 ? &m_result : nullptr; }

private:
    int m_page = 1;
    CCommentUpdateListResult m_result;
};
