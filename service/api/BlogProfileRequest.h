// CBlogProfileRequest (id 135): the profile of a blog's owner. Place 1: the owner id.
#pragma once

#include "service/api/ApiRequest.h"
#include "service/xml/BlogProfileResult.h"

// Joins the owner id that selects the profile with the record that the answer is read into.
// Generic code reaches them by number, the id at place 1 and the record at place 2, and gets null
// for the rest.
class CBlogProfileRequest : public CApiRequest
{
public:
    static constexpr int kId = 135;

    bool Build(CHttpRequest* message) override;
    int OnResponse(CHttpResponse* response) override;
    CApiRecord* GetResult() override { return &m_result; }
    CBlogProfileResult& GetProfile() { return m_result; }

protected:
    CString* GetTextPlace(int place) override { return place == 1 ? &m_ownerId : nullptr; }
    CApiRecord* GetRecordPlace(int place) override { return place == 2 ? &m_result : nullptr; }

private:
    CString m_ownerId;
    CBlogProfileResult m_result;
};
