// The friend screens' fixture: a sample member signed in (the key of a real login with the local
// service, stored where the program keeps it) and helpers that read the calls the service
// received with their query, as the request classes sent them.
#pragma once

#include "screens/ScreenTest.h"

#include "screens/common/PlaceholderScreen.h"
#include "shell/SettingsStore.h"
#include "ui/MessageBox.h"
#include "ui/ScreenHost.h"

#include "service/api/ApiRequest.h"
#include "service/api/LoginRequest.h"
#include "service/http/HttpClient.h"
#include "service/http/HttpRequest.h"

#include "platform/Utf8.h"

#include "support/Patience.h"

#include <string>
#include <vector>

class CIeumFixture : public CScreenTest
{
protected:
    // One exchange through the program's client, outside the screens.
    static bool Exchange(CApiRequest& request)
    {
        CHttpRequest message;
        CHttpClient client;
        CHttpResponse response;
        if (!request.Build(&message) || !client.OpenSocket()) {
            return false;
        }
        const bool done = client.Execute(message, response, kPatienceMilliseconds);
        client.CloseSocket();
        return done && request.OnResponse(&response) == 1;
    }

    // The key of a login of the sample member; empty when it failed.
    static CString LogIn(const char16_t* member)
    {
        CLoginRequest login;
        login.SetCredentials(member, (std::u16string(member) + u"1234").c_str());
        return Exchange(login) && login.GetStatus() == 200 ? login.GetTokens().auth_orivo : CString();
    }

    // The member is signed in on the device as a login leaves it.
    void SignIn(const char16_t* member)
    {
        const CString key = LogIn(member);
        ASSERT_FALSE(key.IsEmpty());
        CSettingsStore* settings = CSettingsStore::GetInstance();
        settings->SetValue(u"AuthorityKeyOrivo", key.GetString());
        settings->SetValue(u"TidOrivoMe", member);
    }

    // The path and query of the request as its class builds it.
    static std::string BuiltTarget(CApiRequest& request)
    {
        CHttpRequest message;
        if (!request.Build(&message)) {
            return {};
        }
        return "/" + platform::utf8::FromWideLossy(message.GetPath().Str());
    }

    // method + " " + path and query of every call of the friend and member services received so
    // far (pictures and the login left out).
    std::vector<std::string> ReceivedTargets() const
    {
        std::vector<std::string> calls;
        for (const auto& call : ReceivedCallRecords()) {
            if (call.target.rfind("/vidiziv.azi/", 0) == 0) {
                calls.push_back(call.method + " " + call.target);
            }
        }
        return calls;
    }

    // The requests have ended, the friends' pictures too, and nothing holds the pen back. The
    // rows' picture cells begin their fetching (and its busy indication) on threads of their own
    // once the answer is shown: they are waited for until each has its picture.
    bool WaitUntilSettled()
    {
        return WaitForRequests() &&
               WaitFor([this] { return Manager().IsIdle() && !GetScreenHost()->IsBusy(); }) &&
               WaitForPictures();
    }

    void CloseBox(const std::u16string& button = u"확인") { Tap(FindByText(button)); }
};
