// Memory while the member pages through an album of 300 photos in the album list, and the time of
// one pass through its pages against a peer that does the pass's unavoidable work at its best.
//
// Ours: the album list of minji's album (300 photos, 20 pages of 15, answered by tools/devservice
// as a process of its own), each page chosen in its navigator, which puts a new album list on
// that page in the shown one's place; a page counts once its call has been answered and every one
// of its thumbnails has been downloaded and shown. The resident set of the process and the bytes
// malloc holds in use are read after each page of the first pass and of the last, and printed
// after the run: they should stay flat after the first pages, since an album list keeps one page
// of thumbnails whatever the album holds.
//
// Peer: the same 20 page answers and 300 thumbnails, fetched once before timing and held in
// memory: each page's answer read into its records by the program's own parser (the part of the
// route the screen cannot do without) and its fifteen thumbnails decoded with libjpeg.
#include "ui/harness/UiTestWindow.h"

#include "screens/ProgramScreens.h"
#include "screens/album/AlbumListScreen.h"
#include "screens/common/KitOpenings.h"
#include "service/api/RequestManager.h"
#include "shell/NavKinds.h"
#include "shell/ShellHost.h"
#include "ui/PageNavigator.h"
#include "ui/WebImageCell.h"

#include "service/api/AlbumListRequest.h"
#include "service/api/DownloadRequest.h"
#include "service/http/HttpClient.h"

#include "platform/TestDriver.h"

#include "support/Patience.h"

#include "Database.h"
#include "JpegPixels.h"
#include "MemoryReadings.h"
#include "RatioReporter.h"
#include "ServiceDevice.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kAlbumPhotos = 300;
constexpr int kPhotosPerPage = 15;
constexpr int kPages = kAlbumPhotos / kPhotosPerPage;
constexpr int kSamplePhotos = 20; // minji's own, in the sample data

// The device and the service of every run: minji's album grown to 300 photos, her key stored, and
// the pass's answers and thumbnails as the peer holds them.
class CAlbumService
{
public:
    CAlbumService() : m_device(u"minji@orivo.test", u"minji1234", u"minji", AddPhotos) { FetchPass(); }

    bool IsReady() const
    {
        return m_device.IsLoggedIn() && m_pages.size() == static_cast<std::size_t>(kPages);
    }

    struct SPage
    {
        std::string answer;
        std::vector<std::vector<unsigned char>> thumbnails;
    };
    const std::vector<SPage>& GetPages() const { return m_pages; }

private:
    static void AddPhotos(const std::string& path)
    {
        devservice::CDatabase db;
        db.Open(path);
        db.Execute("BEGIN");
        for (int i = kSamplePhotos; i < kAlbumPhotos; ++i) {
            char written[32];
            std::snprintf(written, sizeof written, "2023-%02d-%02d 10:%02d:00", 1 + i % 12, 1 + i % 28,
                          i % 60);
            db.Run("INSERT INTO photos(owner, board_no, writer, title, message, written) VALUES(?, ?, ?, ?, "
                   "?, ?)",
                   {"minji", 2, "minji", "사진 " + std::to_string(i + 1), "", std::string(written)});
        }
        db.Execute("COMMIT");
    }

    // What one pass fetches, answer and thumbnails page by page, as the peer is handed it.
    void FetchPass()
    {
        for (int page = 1; page <= kPages; ++page) {
            CAlbumListRequest list;
            list.SetAuthToken(m_device.GetKey());
            list.SetOwnerId(u"minji");
            list.SetFolderNo(u"");
            list.SetPageNumber(page);
            CHttpRequest message;
            CHttpClient client;
            CHttpResponse response;
            if (!list.Build(&message) || !client.OpenSocket() || !client.Execute(message, response, 20000)) {
                return;
            }
            client.CloseSocket();
            SPage kept;
            kept.answer.assign(reinterpret_cast<const char*>(response.GetAnswerData()),
                               static_cast<std::size_t>(response.GetAnswerLength()));
            if (list.OnResponse(&response) != 1 || list.GetStatus() != 200) {
                return;
            }
            const CAlbumListResult& result = list.GetList();
            for (int i = 0; i < result.photos.GetSize(); ++i) {
                CDownloadRequest download;
                download.SetUrl(result.photos[i].pph_thumbnail_url);
                if (!ExchangeCall(download)) {
                    return;
                }
                const CDownloadResult& bytes = download.GetDownload();
                kept.thumbnails.emplace_back(bytes.GetData(), bytes.GetData() + bytes.GetLength());
            }
            m_pages.push_back(std::move(kept));
        }
    }

    CServiceDevice m_device;
    std::vector<SPage> m_pages;
};

CAlbumService& GetService()
{
    static CAlbumService service;
    return service;
}

std::vector<SMemory> g_firstPass;
std::vector<SMemory> g_lastPass;

// Lets the answers and the thumbnails' downloads run until the top album list shows its page.
bool WaitForPage(platform::CTestDriver& driver, CScreenManager& manager, int page)
{
    return WaitUntil([&driver, &manager, page] {
        driver.AdvanceClock(50);
        driver.PumpUntilIdle();
        auto* album = dynamic_cast<CAlbumListScreen*>(manager.GetTopScreen());
        if (album == nullptr || !manager.IsIdle() || CRequestManager::GetInstance()->IsBusy() ||
            album->GetPage() != page) {
            return false;
        }
        const auto loading = [](CControl* control) {
            auto* cell = dynamic_cast<CWebImageCell*>(control);
            return cell != nullptr && !cell->GetUrl().IsEmpty() && cell->GetLoadState() != WEB_IMAGE_DONE;
        };
        return FindControlWithin(
                   album, [](CControl* control) { return control->m_id == CAlbumListScreen::ID_GRID; }) !=
                   nullptr &&
               FindControlWithin(album, loading) == nullptr;
    });
}

// Chooses the page (1-based) in the top album list's navigator, as the member's tap does: through
// the function the album list bound to its navigator. False when the navigator or its function was
// not there.
bool ChoosePage(CScreenManager& manager, int page)
{
    CPage* album = manager.GetTopScreen();
    auto* navigator = dynamic_cast<CPageNavigator*>(FindControlWithin(
        album, [](CControl* control) { return control->m_id == CAlbumListScreen::ID_NAVIGATOR; }));
    return album != nullptr && navigator != nullptr &&
           navigator->m_pageChosen.Call(CPageChoice{0, 0, page - 1});
}

void PageThroughAlbum(benchmark::State& state)
{
    // The service first: it makes the device the program's pictures are opened from.
    const bool serviceReady = GetService().IsReady();
    CProgramWindow program;
    if (!IsProgramReady(state, serviceReady, program)) {
        return;
    }
    // Another page is a new album list made through the screen registry, as the program makes it.
    InstallScreenFactories();
    platform::CTestDriver& driver = program.Driver();
    CScreenManager& manager = program.Manager();
    manager.OpenScreen(
        new CAlbumListScreen({.kind = EAlbumListKind::ById, .ownerId = u"minji", .ownerName = u"김민지"}),
        nullptr);
    if (!WaitForPage(driver, manager, 1)) {
        state.SkipWithError("the first page did not come");
        return;
    }
    bool first = g_firstPass.empty();
    const SMemory opened = ReadMemory();
    for (auto _ : state) {
        std::vector<SMemory> pass;
        if (first) {
            pass.push_back(opened);
        }
        // The second page first, the first page last.
        for (int turn = 1; turn <= kPages; ++turn) {
            const int page = turn % kPages + 1;
            const CPage* shown = manager.GetTopScreen();
            if (!ChoosePage(manager, page)) {
                state.SkipWithError("the album list showed no page navigator to choose a page in");
                return;
            }
            // A new album list takes the shown one's place: the page counts only once it is there.
            if (!WaitForPage(driver, manager, page) || manager.GetTopScreen() == shown) {
                state.SkipWithError("a page did not come");
                return;
            }
            pass.push_back(ReadMemory());
        }
        if (first) {
            g_firstPass = pass;
            first = false;
        }
        g_lastPass = std::move(pass);
    }
    state.counters["pages"] = kPages;
    state.counters["resident_MB_last"] = g_lastPass.empty() ? 0.0 : g_lastPass.back().residentMegabytes;
}
BENCHMARK(PageThroughAlbum)->Unit(benchmark::kMillisecond)->UseRealTime();

void ReadPagesAndDecodeThumbnails(benchmark::State& state)
{
    if (!GetService().IsReady()) {
        state.SkipWithError("the album's service did not come up");
        return;
    }
    const std::vector<CAlbumService::SPage>& pages = GetService().GetPages();
    std::vector<unsigned char> pixels;
    for (auto _ : state) {
        long decoded = 0;
        int thumbnails = 0;
        for (const CAlbumService::SPage& page : pages) {
            CAlbumListRequest list;
            CHttpResponse response;
            response.Parse(reinterpret_cast<const BYTE*>(page.answer.data()),
                           static_cast<int>(page.answer.size()));
            list.OnResponse(&response);
            benchmark::DoNotOptimize(list.GetList().photos.GetSize());
            for (const std::vector<unsigned char>& thumbnail : page.thumbnails) {
                const long count = DecodeJpegPixels(thumbnail.data(), thumbnail.size(), pixels);
                decoded += count;
                thumbnails += count > 0 ? 1 : 0;
            }
        }
        if (thumbnails != kAlbumPhotos) {
            state.SkipWithError("the peer did not decode every thumbnail");
            break;
        }
        benchmark::DoNotOptimize(decoded);
    }
}
BENCHMARK(ReadPagesAndDecodeThumbnails)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithRatios(argc, argv, [](const CRatioReporter& reporter) {
        PrintPass("Memory after each page of the first pass through 300 photos:", g_firstPass, 0, kPages);
        PrintPass("Memory after each page of the last pass:", g_lastPass, 1, kPages);
        reporter.PrintRatio("a pass through 300 photos in the album list / the same answers read and "
                            "thumbnails decoded from memory",
                            "PageThroughAlbum", "ReadPagesAndDecodeThumbnails");
    });
}
