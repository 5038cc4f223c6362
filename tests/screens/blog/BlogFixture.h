// What the blog screens' tests share: the web-service calls the local service received, and the
// page drawn again and saved.
#pragma once

#include "screens/ScreenTest.h"

#include <string>
#include <vector>

class CBlogFixture : public CScreenTest
{
protected:
    // The calls of the web service with their queries, without the logins and the pictures.
    std::vector<std::string> ServiceCalls() const
    {
        std::vector<std::string> calls;
        for (const auto& call : ReceivedCallRecords()) {
            const bool service =
                call.path.find(".svc/") != std::string::npos || call.path.find(".azi/") != std::string::npos;
            if (service && call.path.find("login.svc/") == std::string::npos) {
                calls.push_back(call.method + " " + call.target);
            }
        }
        return calls;
    }
    void Shoot(const std::string& name)
    {
        TopPage()->Invalidate();
        Pump();
        Screenshot(name);
    }
};
