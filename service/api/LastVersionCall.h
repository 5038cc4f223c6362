// CLastVersionCall: the parameters and the message of CLastVersionRequest (id 176): the latest version of an
// installed program. Places: 1 the installed version, 2 the application id; the result takes place 3. The
// answer's record and parser are bound to the call by CRequestWithAnswer.
#pragma once

#include "service/api/ApiRequest.h"

class CLastVersionCall : public CApiRequest
{
public:
    static constexpr int kId = 176;
    static constexpr int kResultPlace = 3;

    bool Build(CHttpRequest* message) override;
    bool BuildBody(CString& body) override;

protected:
    CString* GetTextPlace(int place) override;

private:
    CString m_version;
    CString m_appId;
};
