// CCaptchaRequest (id 177): the characters of a captcha picture, sent to lift a block.
// No result; only the status is read.
// Places: 1 the characters the member typed, 2 the block code of the error information.
#pragma once

#include "service/api/ApiRequest.h"

class CCaptchaRequest : public CApiRequest
{
public:
    static constexpr int kId = 177;

    bool Build(CHttpRequest* message) override;
    int OnResponse(CHttpResponse* response) override;
    bool BuildBody(CString& body) override;
    // No result record.
    CApiRecord* GetResult() override { return nullptr; }

    // A null text keeps the one set before.
    bool SetTypedText(const WCHAR* text) { return SetTextIfGiven(1, text); }
    // A null code keeps the one set before.
    bool SetBlockCode(const WCHAR* code) { return SetTextIfGiven(2, code); }

protected:
    CString* GetTextPlace(int place) override;

private:
    CString m_password;
    CString m_code;
};
