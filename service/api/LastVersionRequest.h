// CLastVersionRequest (id 176): the latest version of an installed program. Places: 1 the
// installed version, 2 the application id; the result takes place 3.
#pragma once

#include "service/api/ApiRequest.h"
#include "service/xml/FourStringResult.h"

class CLastVersionRequest : public CApiRequest
{
public:
    static constexpr int kId = 176;

    bool Build(CHttpRequest* message) override;
    int OnResponse(CHttpResponse* response) override;
    bool BuildBody(CString& body) override;
    CApiRecord* GetResult() override { return &m_result; }
    // appid, lastversion, url and updaterequired of the answer.
    CFourStringResult& GetVersion() { return m_result; }

    // A null version keeps the one set before.
    bool SetVersion(const WCHAR* version) { return SetTextIfGiven(1, version); }
    // A null id keeps the one set before.
    bool SetAppId(const WCHAR* id) { return SetTextIfGiven(2, id); }

protected:
    CString* GetTextPlace(int place) override;
    CApiRecord* GetRecordPlace(int place) override { return place == 3 ? &m_result : nullptr; }

private:
    CString m_version;
    CString m_appId;
    CFourStringResult m_result;
};
