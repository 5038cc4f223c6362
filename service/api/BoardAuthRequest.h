// CBoardAuthRequest (id 133): whether the member may open a home page post.
// Places: 1 owner id, 2 board type, 3 item number.
#pragma once

#include "service/api/ApiRequest.h"
#include "service/xml/BoardAuthResult.h"

class CBoardAuthRequest : public CApiRequest
{
public:
    static constexpr int kId = 133;

    bool Build(CHttpRequest* message) override;
    int OnResponse(CHttpResponse* response) override;
    CApiRecord* GetResult() override { return &m_result; }
    CBoardAuthResult& GetAuth() { return m_result; }

    // A null type keeps the one set before.
    bool SetBoardType(const WCHAR* type) { return SetTextIfGiven(2, type); }
    // A null item keeps the one set before.
    bool SetItemNo(const WCHAR* item) { return SetTextIfGiven(3, item); }

protected:
    CString* GetTextPlace(int place) override;
    CApiRecord* GetRecordPlace(int place) override { return place == 4 ? &m_result : nullptr; }

private:
    CString m_ownerId;
    CString m_boardType;
    CString m_item;
    CBoardAuthResult m_result;
};
