// devservice: the local stand-in of the web service, with sample data. It answers until it is
// interrupted (Ctrl-C or SIGTERM), then stops cleanly. See README.md.
#include "ServiceOptions.h"
#include "ServiceServer.h"

#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include <malloc.h>
#include <pthread.h>

namespace {

constexpr int kAllocatorArenas = 2;

} // namespace

int main(int argc, char** argv)
{
    devservice::ServiceOptions options;
    std::string error;
    if (!devservice::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
        std::cerr << error << '\n';
        return 2;
    }
    options.recordCalls = false;
    // Each of the server's workers would otherwise get an allocator arena of its own as soon as
    // two of them allocate at once, and every arena keeps the memory it once held.
    mallopt(M_ARENA_MAX, kAllocatorArenas);
    // The signals are taken by this thread alone: every thread started from here on inherits
    // the mask, and sigwait below receives them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    devservice::CServiceServer server(options);
    if (!server.Start(error)) {
        std::cerr << "devservice: " << error << '\n';
        return 1;
    }
    std::cerr << "devservice: listening on " << options.bindAddress << ":" << server.GetPort() << ", data in "
              << options.dataFolder << '\n';
    int received = 0;
    sigwait(&signals, &received);
    std::cerr << "devservice: stopping\n";
    server.Stop();
    return 0;
}
