// A photo of 4 MB uploaded as the program uploads it, against libcurl uploading the same file to
// the same loopback server.
//
// Ours, as the photo upload form runs it: a screen released first (the photo picker's page of
// thirty thumbnails, gone back from through the screen navigation manager; not timed), then the
// upload call built from the phone's file (the part header, the file named, not read) and
// exchanged by the client the request manager keeps (connect, the request written out a block at
// a time with the file read into the send buffer, the answer received and read into the upload's
// record). Twice: on a new thread for each upload, as the request manager starts one for each
// call (which adds the thread's start and, on a loaded machine, its wait for a core): the route
// the program runs, and the first ratio printed; and on the benchmark's thread, as the peer runs.
// The peer: libcurl with one easy handle kept for every upload, posting the same file as a
// multipart/form-data part that libcurl reads itself as it sends, on the benchmark's thread.
// The server reads each request whole (its Content-Length) into one reused buffer before it
// answers; a new connection each time on both sides.
//
// Besides the time, each side reports its page faults per upload (getrusage, the whole process:
// the server's thread faults nothing once its buffer is in use), against the 1,024 pages of the
// photo. A last benchmark starts and joins an empty thread: the floor of the new thread's cost
// on the machine as it is loaded during the run.
#include "platform/DeviceRoot.h"
#include "platform/HostRoutes.h"
#include "platform/Winsock.h"
#include "service/api/PhotoUploadRequest.h"
#include "service/http/HttpClient.h"
#include "service/http/ServiceHosts.h"

#include "PageFaults.h"
#include "RatioReporter.h"
#include "ScreenRelease.h"
#include "ThreadFloor.h"
#include "UploadCurlPeer.h"
#include "UploadSink.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr std::size_t kPhotoSize = 4 * 1024 * 1024;
CUploadSink& GetSink()
{
    static CUploadSink sink(kPhotoSize);
    return sink;
}

// A device root holding the 4 MB photo (JPEG markers around noise), once; its host path.
const std::string& GetPhotoHostPath()
{
    static const std::string path = [] {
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
        const std::filesystem::path photo = root / "My Storage" / "bench_photo.jpg";
        std::ofstream(photo, std::ios::binary) << bytes;
        platform::SetDeviceRoot(root.string());
        return photo.string();
    }();
    return path;
}

constexpr const WCHAR* kPhonePath = u"\\My Storage\\bench_photo.jpg";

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

std::size_t GetAnswerBodyLength()
{
    return GetAnswer().size() - (GetAnswer().find("\r\n\r\n") + 4);
}

// The upload call as the photo upload form makes it and the request manager runs it.
bool UploadAsTheProgram(CHttpClient& client, CHttpResponse& response, bool onNewThread)
{
    CPhotoUploadRequest upload;
    upload.SetAuthToken(u"KEY-9");
    upload.AddFile(kPhonePath);
    CHttpRequest message;
    if (!upload.Build(&message)) {
        return false;
    }
    bool uploaded = false;
    const auto exchange = [&] {
        response.Reset();
        client.OpenSocket();
        const bool done = client.Execute(message, response, 30000);
        client.CloseSocket();
        uploaded = done && response.GetStatusCode() == 200 && upload.OnResponse(&response) != 0 &&
                   upload.GetUpload().attachments.GetSize() == 1;
    };
    if (onNewThread) {
        std::thread(exchange).join();
    } else {
        exchange();
    }
    return uploaded;
}

void ProgramUpload(benchmark::State& state, bool onNewThread)
{
    RouteUploadHost();
    GetPhotoHostPath();
    CScreenRelease screens;
    // Kept for the whole run, as the request manager keeps them for the program's life.
    static CHttpResponse response;
    static CHttpClient client;
    long faults = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const bool released = screens.ReleaseScreen();
        state.ResumeTiming();
        const bool uploaded =
            CountPageFaults(state, faults, [&] { return UploadAsTheProgram(client, response, onNewThread); });
        if (!released || !uploaded || GetSink().GetLastRequestSize() < kPhotoSize) {
            state.SkipWithError(released ? "upload failed" : "the screen was not released");
            break;
        }
    }
    state.counters["page_faults_per_upload"] =
        benchmark::Counter(static_cast<double>(faults), benchmark::Counter::kAvgIterations);
    state.counters["photo_pages"] = static_cast<double>(kPhotoSize / 4096);
}

void CurlUpload(benchmark::State& state)
{
    RouteUploadHost();
    CUploadCurlPeer peer(GetSink().GetPort(), GetPhotoHostPath());
    const std::size_t answerBody = GetAnswerBodyLength();
    long faults = 0;
    for (auto _ : state) {
        const bool uploaded = CountPageFaults(state, faults, [&] { return peer.Upload(answerBody); });
        if (!uploaded || GetSink().GetLastRequestSize() < kPhotoSize) {
            state.SkipWithError("upload failed");
            break;
        }
    }
    state.counters["page_faults_per_upload"] =
        benchmark::Counter(static_cast<double>(faults), benchmark::Counter::kAvgIterations);
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::RegisterBenchmark("ProgramUpload", ProgramUpload, false)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ProgramUploadOnItsThread", ProgramUpload, true)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("EmptyThread", StartAndJoinEmptyThread)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("CurlUpload", CurlUpload)->UseRealTime()->Unit(benchmark::kMillisecond);
    std::vector<char*> args(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=15";
    args.insert(args.begin() + 1, repetitions.data());
    int count = static_cast<int>(args.size());
    return RunBenchmarksWithRatios(count, args.data(), [](const CRatioReporter& reporter) {
        reporter.PrintRatio("program upload on its own thread, as the request manager runs it / libcurl "
                            "upload, time per 4 MB photo",
                            "ProgramUploadOnItsThread", "CurlUpload");
        reporter.PrintRatio("  the same on the benchmark's thread, as libcurl runs / libcurl upload",
                            "ProgramUpload", "CurlUpload");
        reporter.PrintRatio("  an empty thread started and joined / libcurl upload", "EmptyThread",
                            "CurlUpload");
    });
}
