// CIeumSendRequest (ids 155 and 156): asks a member to become a friend (ieum), or to
// change the names of an existing relation. No result; only the status is read.
// Places: 1 own member id (not sent), 2 the member asked, 3 change flag (0: a new request),
// 4 the relation name for the other member, 5 the relation name for oneself, 6 the message.
#pragma once

#include "service/api/IeumRelationRequest.h"

class CIeumSendRequest : public CIeumRelationRequest
{
public:
    static constexpr int kIdNew = 155;
    static constexpr int kIdChange = 156;

    bool Build(CHttpRequest* message) override;
    int OnResponse(CHttpResponse* response) override;
    bool BuildBody(CString& body) override;
    // No result record.
    CApiRecord* GetResult() override { return nullptr; }

    // A null text stores an empty one where not told otherwise.
    bool SetRelationTo(const WCHAR* name) { return SetTextOrEmpty(4, name); }
    bool SetRelationFrom(const WCHAR* name) { return SetTextOrEmpty(5, name); }
    bool SetMessage(const WCHAR* message) { return SetTextOrEmpty(6, message); }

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
