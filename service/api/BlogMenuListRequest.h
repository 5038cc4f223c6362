// CBlogMenuListRequest (id 139): a blog's menus. Place 1: the owner id.
#pragma once

#include "service/api/ApiRequest.h"
#include "service/xml/BlogMenuListResult.h"

// Pairs the owner id needed for the menu list request with the record that receives the menus.
// Place 1 leads to the id and place 2 to the record; the lookups return null for any other number.
class CBlogMenuListRequest : public CApiRequest
{
public:
    static constexpr int kId = 139;

    bool Build(CHttpRequest* message) override;
    int OnResponse(CHttpResponse* response) override;
    CApiRecord* GetResult() override { return &m_result; }
    CBlogMenuListResult& GetMenus() { return m_result; }

protected:
    CString* GetTextPlace(int place) override { return place == 1 ? &m_ownerId : nullptr; }
    CApiRecord* GetRecordPlace(int place) override { return place == 2 ? &m_result : nullptr; }

private:
    CString m_ownerId;
    CBlogMenuListResult m_result;
};
