// The options of the stand-in and the command line that sets them:
//
//   devservice --data DIR [--port N] [--bind ADDRESS] [--reset] [--today YYYY-MM-DD]
//              [--fault FORM]... [--service-host NAME] [--photo-upload-host NAME]
//              [--blog-upload-host NAME] [--picture-host NAME:PORT] [--picture-address A.B.C.D]
//              [--quiet]
#pragma once

#include "HostNames.h"

#include <string>
#include <vector>

namespace devservice {

constexpr int kDefaultPort = 18080;

struct ServiceOptions
{
    std::string bindAddress = "127.0.0.1";
    // 0 takes any free port (tests); GetPort tells which.
    int port = kDefaultPort;
    std::string dataFolder;
    // Replace the stored state with the sample data.
    bool reset = false;
    // "YYYY-MM-DD": the clock stands at noon of that day; empty: the real clock.
    std::string today;
    HostNames hosts;
    // Faults in force from the start (FaultPlan.h).
    std::vector<std::string> faults;
    // One line per request on the standard error.
    bool log = true;
    // Every answered call is kept for GetReceivedCalls, for tests that run the service in their
    // own process. The devservice program keeps none: it serves for as long as it runs.
    bool recordCalls = true;
};

// Reads the arguments after the program name; false with a reason (or the usage for --help).
bool ParseCommandLine(const std::vector<std::string>& arguments, ServiceOptions& options, std::string& error);
std::string GetUsage();

} // namespace devservice
