// What the screens' tests read of the local service's calls and how they place a failure table's
// faults on one call: the service calls a screen made (without the logins and the pictures), and
// the rows of a table with the call's path and a count of one added to their faults.
#pragma once

#include "screens/ScreenTest.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

namespace callrecords {

// "METHOD target" of every service call (hmyd.svc, blog.svc, vidiziv.azi ...) but the logins.
inline std::vector<std::string>
ServiceCalls(const std::vector<devservice::CServiceServer::ReceivedCall>& received)
{
    std::vector<std::string> calls;
    for (const auto& call : received) {
        const bool service =
            call.path.find(".svc/") != std::string::npos || call.path.find(".azi/") != std::string::npos;
        if (service && call.path.find("login.svc/") == std::string::npos) {
            calls.push_back(call.method + " " + call.target);
        }
    }
    return calls;
}

// The calls after the first count of them.
inline std::vector<std::string> CallsSince(const std::vector<std::string>& calls, std::size_t count)
{
    return std::vector<std::string>(
        calls.begin() + static_cast<std::ptrdiff_t>(std::min(count, calls.size())), calls.end());
}

// The rows with the path of the call and count=1 added to their faults (the service's absence and
// the rows without a fault as they are); keep holds the new fault texts while the rows are used.
inline std::vector<SFailureRow> WithFaultPath(std::span<const SFailureRow> rows, const std::string& path,
                                              std::vector<std::string>& keep)
{
    // No text moves while the rows point at it.
    keep.reserve(keep.size() + rows.size());
    std::vector<SFailureRow> placed;
    for (const SFailureRow& row : rows) {
        SFailureRow copy = row;
        if (std::string(row.fault) != kServiceDown && row.fault[0] != 0) {
            keep.push_back(std::string(row.fault) + "&count=1&path=" + path);
            copy.fault = keep.back().c_str();
        }
        placed.push_back(copy);
    }
    return placed;
}

} // namespace callrecords
