// CBlogCommentDeleteRequest (id 146): deletes a comment of a blog post; only the status tells the
// outcome. Places: 1 owner id, 2 post number, 3 comment number.
#pragma once

#include "service/api/BlogOnePostRequest.h"

class CBlogCommentDeleteRequest : public CBlogOnePostRequest
{
public:
    static constexpr int kId = 146;

    bool Build(CHttpRequest* message) override;
    int OnResponse(CHttpResponse* response) override;
    CApiRecord* GetResult() override { return &m_result; }

    // A null text stores an empty one where not told otherwise.
    bool SetCommentNo(const WCHAR* comment) { return SetTextOrEmpty(3, comment); }

protected:
    CString* GetTextPlace(int place) override;
    CApiRecord* GetRecordPlace(int place) override { return place == 4 ? &m_result : nullptr; }

private:
    CString m_ownerId;
    CString m_post;
    CString m_comment;
    // Nothing of the answer is kept: a bare record.
    CApiRecord m_result;
};
