// CCommentUpdateListCall: the parameters and the message of CCommentUpdateListRequest (id 163): the new
// comments on the member's posts. Place 1: the page (1, always sent); the result takes place 2. The answer's
// record and parser are bound to the call by CRequestWithAnswer.
#pragma once

#include "service/api/ApiRequest.h"

class CCommentUpdateListCall : public CApiRequest
{
public:
    static constexpr int kId = 163;
    static constexpr int kResultPlace = 2;

    bool Build(CHttpRequest* message) override;
    CCommentUpdateListCall& SetPage(int page);

protected:
    int* GetIntPlace(int place) override;

private:
    int m_page = 1;
};
