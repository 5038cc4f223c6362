// A photo of 4 MB uploaded as the program uploads it: the upload call's request built from the
// phone's file (the file read, the multipart body, the message) and exchanged by the program's
// client as the request manager runs it (connect, send, the answer received and read into the
// upload's record), against a plain socket that writes the same request bytes to the same
// loopback server and reads its answer: the least an upload of these bytes must do. The server
// reads each request whole (its Content-Length) before it answers, one new connection each time
// on both sides. Prints the program's median time per upload as a ratio of the socket's.
#include "platform/DeviceRoot.h"
#include "platform/HostRoutes.h"
#include "platform/Winsock.h"
#include "service/api/PhotoUploadRequest.h"
#include "service/http/HttpClient.h"
#include "service/http/ServiceHosts.h"

#include "RatioReporter.h"
#include "UploadSink.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kPhotoSize = 4 * 1024 * 1024;
CUploadSink& GetSink()
{
    static CUploadSink sink(kPhotoSize);
    return sink;
}

// A device root holding the 4 MB photo (JPEG markers around noise), once.
const WCHAR* GetPhotoPath()
{
    static const bool written = [] {
        const std::filesystem::path root = std::filesystem::temp_directory_path() / "orivo-upload-bench";
        std::filesystem::create_directories(root / "My Storage");
        std::string bytes(kPhotoSize, '\0');
        std::mt19937 random(7);
        for (char& byte : bytes) {
            byte = static_cast<char>(random());
        }
        bytes[0] = '\xFF';
        bytes[1] = '\xD8';
        bytes[kPhotoSize - 2] = '\xFF';
        bytes[kPhotoSize - 1] = '\xD9';
        std::ofstream(root / "My Storage" / "bench_photo.jpg", std::ios::binary) << bytes;
        platform::SetDeviceRoot(root.string());
        return true;
    }();
    return written ? u"\\My Storage\\bench_photo.jpg" : nullptr;
}

void RouteUploadHost()
{
    static const bool routed = [] {
        WSADATA data;
        WSAStartup(MAKEWORD(2, 2), &data);
        platform::SetHostRoute("upload.example.test", "127.0.0.1:" + std::to_string(GetSink().GetPort()));
        ServiceHostSettings hosts;
        hosts.photoUploadHost = u"upload.example.test";
        SetServiceHostSettings(hosts);
        return true;
    }();
    benchmark::DoNotOptimize(routed);
}

void ProgramUpload(benchmark::State& state)
{
    RouteUploadHost();
    const WCHAR* path = GetPhotoPath();
    // Kept for the whole run, as the request manager keeps them for the program's life.
    static CHttpResponse response;
    static CHttpClient client;
    for (auto _ : state) {
        CPhotoUploadRequest upload;
        upload.SetAuthToken(u"KEY-9");
        upload.AddFile(path);
        CHttpRequest message;
        response.Reset();
        const bool built = upload.Build(&message);
        client.OpenSocket();
        const bool done = built && client.Execute(message, response, 30000);
        client.CloseSocket();
        if (!done || response.GetStatusCode() != 200 || upload.OnResponse(&response) == 0 ||
            upload.GetUpload().attachments.GetSize() != 1) {
            state.SkipWithError("upload failed");
            break;
        }
    }
}

// The same request bytes the program sent, written with a plain socket.
void SocketWrite(benchmark::State& state)
{
    RouteUploadHost();
    std::string request = GetSink().GetFirstRequest();
    if (request.size() < kPhotoSize) {
        // The program's request has not been made yet in this run: make one to copy.
        CPhotoUploadRequest upload;
        upload.AddFile(GetPhotoPath());
        CHttpRequest message;
        CHttpResponse response;
        CHttpClient client;
        upload.SetAuthToken(u"KEY-9");
        upload.Build(&message);
        client.OpenSocket();
        client.Execute(message, response, 30000);
        client.CloseSocket();
        request = GetSink().GetFirstRequest();
    }
    if (request.size() < kPhotoSize) {
        state.SkipWithError("no request to copy");
        return;
    }
    for (auto _ : state) {
        if (!WriteRequestAndReadAnswer(GetSink().GetPort(), request, GetAnswer().size())) {
            state.SkipWithError("write failed");
            break;
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::RegisterBenchmark("ProgramUpload", ProgramUpload)->UseRealTime();
    benchmark::RegisterBenchmark("SocketWrite", SocketWrite)->UseRealTime();
    std::vector<char*> args(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=15";
    args.insert(args.begin() + 1, repetitions.data());
    int count = static_cast<int>(args.size());
    return RunBenchmarksWithRatios(count, args.data(), [](const CRatioReporter& reporter) {
        reporter.PrintRatio("program upload / socket write, time per 4 MB photo", "ProgramUpload",
                            "SocketWrite");
    });
}
