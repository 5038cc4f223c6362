// CLoginRequest (id 100): logs the member in with id and password. The answer's headers give
// the authentication key and the member number (CLoginTokens, the result), its body the
// login data (CLoginResult); a refusal (401) gives its reason (CLoginReasonRecord).
#pragma once

#include "service/api/ApiRequest.h"
#include "service/xml/LoginReasonRecord.h"
#include "service/xml/LoginResult.h"
#include "service/xml/LoginTokens.h"

class CLoginRequest : public CApiRequest
{
public:
    static constexpr int kId = 100;

    bool Build(CHttpRequest* message) override;
    int OnResponse(CHttpResponse* response) override;
    // userinfo: userid and password, escaped.
    bool BuildBody(CString& body) override;
    CApiRecord* GetResult() override { return &m_tokens; }
    virtual CApiRecord* GetLoginResult() { return &m_result; }
    virtual CApiRecord* GetReason() { return &m_reason; }

    // False (nothing set) when either is null.
    bool SetCredentials(const WCHAR* id, const WCHAR* password);

    CLoginTokens& GetTokens() { return m_tokens; }
    const CLoginTokens& GetTokens() const { return m_tokens; }
    CLoginResult& GetLogin() { return m_result; }
    CLoginReasonRecord& GetReasonRecord() { return m_reason; }
    const CLoginReasonRecord& GetReasonRecord() const { return m_reason; }

protected:
    CString* GetTextPlace(int place) override;
    CApiRecord* GetRecordPlace(int place) override;

private:
    CString m_memberId;
    CString m_password;
    CLoginTokens m_tokens;
    CLoginResult m_result;
    CLoginReasonRecord m_reason;
};
