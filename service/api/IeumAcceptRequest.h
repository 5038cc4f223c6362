// CIeumAcceptRequest (ids 157 and 159): accepts a friend request, or a change of a
// relation's names; only the status is read.
// Places: 1 own member id (not sent), 2 the other member's id, 3 change flag (0).
#pragma once

#include "service/api/IeumRelationRequest.h"
#include "service/xml/EmptyResult.h"

class CIeumAcceptRequest : public CIeumRelationRequest
{
public:
    static constexpr int kIdRequest = 157;
    static constexpr int kIdChange = 159;

    bool Build(CHttpRequest* message) override;
    int OnResponse(CHttpResponse* response) override;
    CApiRecord* GetResult() override { return &m_result; }

protected:
    CString* GetTextPlace(int place) override;
    int* GetIntPlace(int place) override;
    CApiRecord* GetRecordPlace(int place) override { return place == 4 ? &m_result : nullptr; }

private:
    CString m_myMemberId;
    CString m_other;
    int m_change = 0;
    CEmptyResult m_result;
};
