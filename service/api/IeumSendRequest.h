// CIeumSendRequest (ids 155 and 156): asks a member to become a friend (ieum), or to
// change the names of an existing relation. No result; only the status is read.
// Places: 1 own member id (not sent), 2 the member asked, 3 change flag (0: a new request),
// 4 the relation name for the other member, 5 the relation name for oneself, 6 the message.
#pragma once

#include "service/api/ApiRequest.h"

class CIeumSendRequest : public CApiRequest
{
public:
    static constexpr int kIdNew = 155;
    static constexpr int kIdChange = 156;

    bool Build(CHttpRequest* message) override;
    int OnResponse(CHttpResponse* response) override;
    bool BuildBody(CString& body) override;
    // No result record.
    CApiRecord* GetResult() override { return nullptr; }

protected:
    CString* GetTextPlace(int place) override;
    int* GetIntPlace(int place) override;

private:
    CString m_myMemberId;
    CString m_target;
    int m_change = 0;
    CString m_relationTo;
    CString m_relationFrom;
    CString m_message;
};
