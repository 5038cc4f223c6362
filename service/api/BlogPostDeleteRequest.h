// CBlogPostDeleteRequest (id 142): deletes a blog post; only the status tells the outcome.
// Places: 1 owner id, 2 post number.
#pragma once

#include "service/api/BlogOnePostRequest.h"

class CBlogPostDeleteRequest : public CBlogOnePostRequest
{
public:
    static constexpr int kId = 142;

    bool Build(CHttpRequest* message) override;
    int OnResponse(CHttpResponse* response) override;
    CApiRecord* GetResult() override { return &m_result; }

protected:
    CString* GetTextPlace(int place) override;
    CApiRecord* GetRecordPlace(int place) override { return place == 3 ? &m_result : nullptr; }

private:
    CString m_ownerId;
    CString m_post;
    // Nothing of the answer is kept: a bare record.
    CApiRecord m_result;
};
