// Opening a blog post with ten pictures, from the post's call to the post shown with all ten
// pictures in, against a peer that fetches the same answer and the same ten pictures over loopback
// and decodes them at its best.
//
// Ours: the post screen opened over a page (its argument as the post list gives it), answered by
// tools/devservice as a process of its own: the post's call, the ten pictures downloaded one after
// another and decoded, the screen built and shown; counted once the transition has ended, every
// picture is in and nothing is pending. Going back to the page is not counted.
//
// Peer: libcurl (one easy handle for the call, one for the pictures, a new connection each time
// as the program makes them) fetching the same address with the same headers, the picture
// addresses read from the answer's bytes, each picture fetched and decoded by libjpeg into 32-bit
// pixels. It draws nothing.
//
// The program's clock is the bench's (RunProgramOnClock with its jumps): it keeps step with real
// time, and when the UI thread has nothing to do but wait for a timer it jumps on by 100 ms, so the
// post's timer of 100 ms per picture, on which it takes each picture's answer from the download's
// thread, costs no waiting. The time is the program's own work and latency, measured whole.
#include "ui/harness/ScrollPage.h"
#include "ui/harness/UiTestWindow.h"

#include "screens/blog/BlogOpenings.h"
#include "screens/blog/BlogPostScreen.h"
#include "service/api/RequestManager.h"
#include "shell/ShellHost.h"
#include "ui/ScreenHost.h"

#include "service/api/BlogPostListRequest.h"
#include "service/api/BlogPostRequest.h"

#include "platform/Utf8.h"

#include "CurlClient.h"
#include "JpegPixels.h"
#include "RatioReporter.h"
#include "ServiceDevice.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int kPictures = 10;
constexpr char16_t kBlogId[] = u"aseoyeon";
constexpr char16_t kMenuNo[] = u"3";
constexpr char16_t kPostTitle[] = u"사진 열 장으로 보는 제주";

std::string ToUtf8(const CString& text)
{
    return platform::utf8::FromWideLossy(text.Str());
}

// Minji's device, and the number of the post with ten pictures as the post list gives it.
class CPostService
{
public:
    CPostService() : m_device(u"minji@orivo.test", u"minji1234", u"minji")
    {
        for (int page = 1; page <= 5 && m_postNo.IsEmpty() && m_device.IsLoggedIn(); ++page) {
            CBlogPostListRequest list;
            list.SetAuthToken(m_device.GetKey());
            list.SetOwnerId(kBlogId);
            list.SetMenuNo(kMenuNo);
            CString pageText;
            pageText.Format(u"%d", page);
            list.SetPage(pageText.GetString());
            if (!ExchangeCall(list) || list.GetStatus() != 200) {
                break;
            }
            for (int i = 0; i < list.GetPosts().posts.GetSize(); ++i) {
                if (list.GetPosts().posts[i].title == CString(kPostTitle)) {
                    m_postNo.Format(u"%d", list.GetPosts().posts[i].post_seq);
                }
            }
        }
    }

    bool IsReady() const { return !m_postNo.IsEmpty(); }
    const CString& GetPostNo() const { return m_postNo; }
    const CServiceDevice& GetDevice() const { return m_device; }

private:
    CServiceDevice m_device;
    CString m_postNo;
};

CPostService& GetService()
{
    static CPostService service;
    return service;
}

// The post shows as soon as its call is answered and its pictures follow: shown whole once none is
// to come.
bool IsPostShown(CScreenManager& manager)
{
    const auto* post = dynamic_cast<CBlogPostScreen*>(manager.GetTopScreen());
    return manager.IsIdle() && post != nullptr && !post->HasPicturesToCome() &&
           !CRequestManager::GetInstance()->IsBusy() && !GetScreenHost()->IsBusy();
}

int CountShownPictures(CScreenManager& manager)
{
    int count = 0;
    for (int id = CBlogPostScreen::ID_FIRST_PICTURE; id < CBlogPostScreen::ID_FIRST_PICTURE + kPictures;
         ++id) {
        if (FindControlWithin(manager.GetTopScreen(),
                              [id](CControl* control) { return control->m_id == id; })) {
            ++count;
        }
    }
    return count;
}

void OpenPostWithTenPictures(benchmark::State& state)
{
    const SBlogPostOpening opening{.kind = EBlogPostKind::Post,
                                   .blogId = kBlogId,
                                   .postNo = GetService().GetPostNo(),
                                   .ownerName = u"이서연",
                                   .ownerHomeId = u"seoyeon"};
    // The service first: it makes the device the program's pictures are opened from.
    const bool serviceReady = GetService().IsReady();
    CProgramWindow program;
    if (!IsProgramReady(state, serviceReady, program)) {
        return;
    }
    platform::CTestDriver& driver = program.Driver();
    CScreenManager& manager = program.Manager();
    auto* opener = new CScrollPage(1, 50, EScrollContent::RowList, RECT{0, 0, 480, 748});
    manager.OpenScreen(opener, nullptr);
    driver.PumpUntilIdle();
    const auto isOpenerShown = [&manager, opener] {
        return manager.IsIdle() && manager.GetTopScreen() == opener;
    };
    // Once before timing: the post must show its ten pictures.
    manager.OpenScreen(new CBlogPostScreen(opening), nullptr);
    if (!RunProgramUntil(driver, [&manager] { return IsPostShown(manager); }) ||
        CountShownPictures(manager) != kPictures) {
        state.SkipWithError("the post did not show its ten pictures");
        return;
    }
    manager.GoBack(0, nullptr);
    RunProgramUntil(driver, isOpenerShown);
    long long jumps = 0;
    for (auto _ : state) {
        manager.OpenScreen(new CBlogPostScreen(opening), nullptr);
        if (!RunProgramOnClock(
                driver, [&manager] { return IsPostShown(manager); }, &jumps)) {
            state.SkipWithError("the post was not shown");
            break;
        }
        state.PauseTiming();
        manager.GoBack(0, nullptr);
        RunProgramUntil(driver, isOpenerShown);
        state.ResumeTiming();
    }
    // About one per picture: the timer each picture's answer waits for.
    state.counters["clock_jumps"] =
        benchmark::Counter(static_cast<double>(jumps), benchmark::Counter::kAvgIterations);
}
BENCHMARK(OpenPostWithTenPictures)->Unit(benchmark::kMillisecond)->UseRealTime();

// The address and headers of the post's call as the program sends them.
struct SPostCall
{
    std::string url;
    std::vector<std::string> headers;
};

SPostCall DescribePostCall()
{
    CBlogPostRequest post;
    post.SetAuthToken(GetService().GetDevice().GetKey());
    post.SetOwnerId(kBlogId);
    post.SetPostNo(GetService().GetPostNo().GetString());
    CHttpRequest message;
    SPostCall call;
    if (!post.Build(&message)) {
        return call;
    }
    call.url = "http://" + ToUtf8(message.GetHost());
    if (message.GetPort() != 80 && message.GetPort() > 0) {
        call.url += ":" + std::to_string(message.GetPort());
    }
    const std::string path = ToUtf8(message.GetPathAndQuery());
    call.url += (path.empty() || path[0] != '/' ? "/" : "") + path;
    const CHttpHeaderMap& headers = message.GetHeaders();
    for (int i = 0; i < headers.GetHeaderCount(); ++i) {
        const CSimpleArray<CString>& values = headers.GetHeaderValues(i);
        for (int v = 0; v < values.GetSize(); ++v) {
            call.headers.push_back(ToUtf8(headers.GetHeaderName(i)) + ": " + ToUtf8(values[v]));
        }
    }
    return call;
}

// The picture addresses of a post's answer: what stands between "{{{" and "}}}" in its body.
void FindPictureUrls(const std::string& answer, std::vector<std::string>& urls)
{
    urls.clear();
    for (std::size_t at = answer.find("{{{"); at != std::string::npos; at = answer.find("{{{", at)) {
        const std::size_t end = answer.find("}}}", at + 3);
        if (end == std::string::npos) {
            break;
        }
        urls.emplace_back(answer, at + 3, end - at - 3);
        at = end + 3;
    }
}

void FetchPostAndDecodePictures(benchmark::State& state)
{
    if (!GetService().IsReady()) {
        state.SkipWithError("the post's service did not come up");
        return;
    }
    const SPostCall call = DescribePostCall();
    const std::string loopback = "127.0.0.1:" + std::to_string(GetService().GetDevice().GetPort());
    CCurlClient postClient(call.url, call.headers);
    postClient.ConnectAllTo(loopback);
    CCurlClient pictureClient(call.url, {});
    pictureClient.ConnectAllTo(loopback);
    std::string answer;
    std::string picture;
    std::vector<std::string> urls;
    std::vector<unsigned char> pixels;
    const auto fetchAndDecode = [&] {
        int decoded = 0;
        if (postClient.Get(answer) != 200) {
            return decoded;
        }
        FindPictureUrls(answer, urls);
        for (const std::string& url : urls) {
            pictureClient.SetUrl(url);
            if (pictureClient.Get(picture) == 200 &&
                DecodeJpegPixels(reinterpret_cast<const unsigned char*>(picture.data()), picture.size(),
                                 pixels) > 0) {
                ++decoded;
            }
        }
        return decoded;
    };
    if (fetchAndDecode() != kPictures) {
        state.SkipWithError("the peer did not decode ten pictures");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(fetchAndDecode());
    }
}
BENCHMARK(FetchPostAndDecodePictures)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithRatios(argc, argv, [](const CRatioReporter& reporter) {
        reporter.PrintRatio(
            "a post with ten pictures opened / the same answer and pictures fetched by libcurl "
            "and decoded by libjpeg",
            "OpenPostWithTenPictures", "FetchPostAndDecodePictures");
    });
}
