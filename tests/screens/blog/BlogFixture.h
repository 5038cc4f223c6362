// What the blog screens' tests share: the web-service calls the local service received, and the
// page drawn again and saved.
#pragma once

#include "screens/ScreenTest.h"

#include <span>
#include <string>
#include <vector>

// method + " " + target of the calls of the web service among the records, without the logins and
// the pictures.
inline std::vector<std::string>
ServiceCallsOf(const std::vector<devservice::CServiceServer::ReceivedCall>& records)
{
    std::vector<std::string> calls;
    for (const auto& call : records) {
        const bool service =
            call.path.find(".svc/") != std::string::npos || call.path.find(".azi/") != std::string::npos;
        if (service && call.path.find("login.svc/") == std::string::npos) {
            calls.push_back(call.method + " " + call.target);
        }
    }
    return calls;
}

// The rows with the path of the call and count=1 added to their faults, whose texts the list
// keeps (it must outlive the rows).
inline std::vector<SFailureRow> PlaceFaults(std::span<const SFailureRow> rows, const std::string& path,
                                            std::vector<std::string>& faults)
{
    std::vector<SFailureRow> placed;
    faults.reserve(faults.size() + rows.size());
    for (const SFailureRow& row : rows) {
        SFailureRow copy = row;
        if (std::string(row.fault) != kServiceDown && row.fault[0] != 0) {
            faults.push_back(std::string(row.fault) + "&count=1&path=" + path);
            copy.fault = faults.back().c_str();
        }
        placed.push_back(copy);
    }
    return placed;
}

class CBlogFixture : public CScreenTest
{
protected:
    // The calls of the web service with their queries, without the logins and the pictures.
    std::vector<std::string> ServiceCalls() const { return ServiceCallsOf(ReceivedCallRecords()); }
    // The rows with the path of the call and count=1 added to their faults (kept by the fixture).
    std::vector<SFailureRow> WithPath(std::span<const SFailureRow> rows, const std::string& path)
    {
        return PlaceFaults(rows, path, m_faults);
    }
    // Back from the blocked screen, once the service let the member go.
    void LeaveBlockedScreen(const char* member = "minji")
    {
        ASSERT_FALSE(AskAdmin("POST", "release", std::string("member=") + member).empty());
        Manager().GoBack(0, nullptr);
        ASSERT_TRUE(WaitForRequests());
    }
    void Shoot(const std::string& name)
    {
        TopPage()->Invalidate();
        Pump();
        Screenshot(name);
    }

    std::vector<std::string> m_faults;
};
