// Memory while the member pages through a camera folder of 500 photos in the photo picker, and
// the time of one pass through its pages against a peer that makes the same thumbnails at its
// best.
//
// Ours: the first picker over the camera folder (500 JPEG photos of 1024 x 768, landscapes drawn as
// the sample service draws its photos, 17 pages of 30),
// each page chosen in its navigator, which puts a new picker on that page in the shown one's
// place; a page counts once every one of its thumbnails is shown. The resident set of the process
// and the bytes malloc holds in use are read after each page of the first pass and of the last,
// and printed after the run: they should stay flat after the first pages, since a picker keeps
// one page of thumbnails and the decoder two photos being decoded, whatever the folder holds.
//
// Peer: the same 500 photos decoded with libjpeg at the smallest scale of the DCT that still
// covers a thumbnail (what the platform's thumbnail decoding does, without the screens), on two
// threads as the decoder has, the photos read from memory.
#include "ui/harness/UiTestWindow.h"

#include "screens/ProgramScreens.h"
#include "screens/album/AlbumOpenings.h"
#include "screens/album/PhotoPickerScreen.h"
#include "screens/common/ScreenFactory.h"
#include "shell/ImageResourceStore.h"
#include "shell/NavKinds.h"
#include "shell/ProgramFolder.h"
#include "shell/ShellHost.h"
#include "ui/ThumbnailCell.h"
#include "ui/ThumbnailDecoder.h"

#include "platform/DeviceRoot.h"
#include "platform/Module.h"
#include "platform/TestDriver.h"

#include "support/Patience.h"
#include "support/TemporaryDeviceRoot.h"

#include "MemoryReadings.h"
#include "PictureMaker.h"
#include "RatioReporter.h"

#include <benchmark/benchmark.h>
#include <jpeglib.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kPhotos = 500;
constexpr int kPhotoWidth = 1024;
constexpr int kPhotoHeight = 768;
constexpr char kCameraFolder[] = "My Storage/DCIM/100SSCAM";

// The camera folder of a device of the benchmark's own, written once for every run.
class CPhotoDevice
{
public:
    CPhotoDevice()
    {
        for (int number = 1; number <= kPhotos; ++number) {
            char name[32];
            std::snprintf(name, sizeof name, "/P%04d.JPG", number);
            std::string bytes = devservice::MakePictureJpeg(name, kPhotoWidth, kPhotoHeight);
            m_root.WriteHostFile(std::string(kCameraFolder) + name, bytes);
            m_photos.emplace_back(bytes.begin(), bytes.end());
        }
    }

    const std::vector<std::vector<unsigned char>>& GetPhotos() const { return m_photos; }

private:
    CTemporaryDeviceRoot m_root;
    std::vector<std::vector<unsigned char>> m_photos;
};

CPhotoDevice& GetDevice()
{
    static CPhotoDevice device;
    return device;
}

std::vector<SMemory> g_firstPass;
std::vector<SMemory> g_lastPass;

// Lets the hand-over timers run until the top picker is on the page (0-based) and every shown
// cell of it has its thumbnail handed over.
bool WaitForPage(platform::CTestDriver& driver, CScreenManager& manager, int page)
{
    return WaitUntil([&driver, &manager, page] {
        driver.AdvanceClock(CThumbnailDecoder::kHandOverMilliseconds);
        driver.PumpUntilIdle();
        auto* picker = dynamic_cast<CPhotoPickerScreen*>(manager.GetTopScreen());
        if (picker == nullptr || !manager.IsIdle() || picker->GetPage() != page) {
            return false;
        }
        CPhotoGrid& grid = picker->GetGrid();
        for (int i = 0; i < grid.GetCellCount(); ++i) {
            if (grid.GetCell(i)->m_visible != 0 && grid.GetCell(i)->IsLoading()) {
                return false;
            }
        }
        return true;
    });
}

// The thumbnails the top picker shows: its visible cells that hold a picture of some size.
int CountShownThumbnails(CScreenManager& manager)
{
    auto* picker = dynamic_cast<CPhotoPickerScreen*>(manager.GetTopScreen());
    if (picker == nullptr) {
        return 0;
    }
    int shown = 0;
    CPhotoGrid& grid = picker->GetGrid();
    for (int i = 0; i < grid.GetCellCount(); ++i) {
        const CThumbnailCell* cell = grid.GetCell(i);
        SIZE size{};
        if (cell->m_visible != 0 && cell->GetPicture() != nullptr) {
            cell->GetPicture()->GetSize(&size);
        }
        shown += size.cx > 0 && size.cy > 0 ? 1 : 0;
    }
    return shown;
}

// The photos a page (0-based) of the folder shows: thirty, fewer on the last page.
int GetPagePhotoCount(int page)
{
    return std::min(30, kPhotos - page * 30);
}

// Chooses the page (0-based) in the top picker's navigator, as the member's tap does: through the
// function the picker bound to its navigator. False when there was no navigator or no function.
bool ChoosePage(CScreenManager& manager, int page)
{
    auto* picker = dynamic_cast<CPhotoPickerScreen*>(manager.GetTopScreen());
    if (picker == nullptr || picker->GetNavigator() == nullptr) {
        return false;
    }
    return picker->GetNavigator()->m_pageChosen.Call(CPageChoice{0, 0, page});
}

void PageThroughPicker(benchmark::State& state)
{
    GetDevice();
    platform::SetModulePath(kProgramModulePath);
    InstallShellHost();
    InstallScreenFactories();
    if (!CImageResourceStore::GetInstance()->Open(ORIVO_RESOURCE_FILE)) {
        state.SkipWithError("the image resource file cannot be opened");
        return;
    }
    {
        platform::CTestDriver driver;
        CUiTestWindow window;
        CScreenManager& manager = window.Manager();
        manager.OpenScreen(NewUnawaitedScreen(SPhotoPickerOpening{.origin = EPhotoPickerKind::ForUpload,
                                                                  .ownerId = u"minji"}),
                           nullptr);
        if (!WaitForPage(driver, manager, 0) || CountShownThumbnails(manager) != GetPagePhotoCount(0)) {
            state.SkipWithError("the first page did not come with its thumbnails");
            return;
        }
        auto* picker = dynamic_cast<CPhotoPickerScreen*>(manager.GetTopScreen());
        const int pages = picker != nullptr ? picker->GetGrid().GetPageCount() : 0;
        if (pages != (kPhotos + 29) / 30) {
            state.SkipWithError("the picker does not show the photos in pages of thirty");
            return;
        }
        bool first = g_firstPass.empty();
        const SMemory opened = ReadMemory();
        for (auto _ : state) {
            // The first pass starts with the memory of the first page as the picker opened on it.
            std::vector<SMemory> pass;
            if (first) {
                pass.push_back(opened);
            }
            // Each turn must put a new picker on the page chosen and show every photo of it.
            int pagesMade = 0;
            for (int turn = 1; turn <= pages; ++turn) {
                const int page = turn % pages;
                const CPage* shown = manager.GetTopScreen();
                if (!ChoosePage(manager, page)) {
                    state.SkipWithError("the picker showed no page navigator to choose a page in");
                    return;
                }
                if (!WaitForPage(driver, manager, page) || manager.GetTopScreen() == shown) {
                    state.SkipWithError("a page did not come");
                    return;
                }
                if (CountShownThumbnails(manager) != GetPagePhotoCount(page)) {
                    state.SkipWithError("a page came without all of its thumbnails");
                    return;
                }
                ++pagesMade;
                pass.push_back(ReadMemory());
            }
            if (pagesMade != pages) {
                state.SkipWithError("a pass did not make every page");
                return;
            }
            if (first) {
                g_firstPass = pass;
                first = false;
            }
            g_lastPass = std::move(pass);
        }
        state.counters["pages"] = pages;
        state.counters["resident_MB_last"] = g_lastPass.empty() ? 0.0 : g_lastPass.back().residentMegabytes;
    }
    CThumbnailDecoder::DeleteInstance();
    CImageResourceStore::DeleteInstance();
}
BENCHMARK(PageThroughPicker)->Unit(benchmark::kMillisecond)->UseRealTime();

// Decodes the photo at the smallest DCT scale that still covers 138 x 103, as the platform's
// thumbnail decoding does; the number of pixels decoded.
long DecodeScaled(const std::vector<unsigned char>& photo)
{
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, photo.data(), static_cast<unsigned long>(photo.size()));
    jpeg_read_header(&info, TRUE);
    int numerator = 1;
    while (numerator < 8 && (static_cast<int>(info.image_width) * numerator / 8 < 138 ||
                             static_cast<int>(info.image_height) * numerator / 8 < 103)) {
        ++numerator;
    }
    info.scale_num = static_cast<unsigned>(numerator);
    info.scale_denom = 8;
    info.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&info);
    std::vector<unsigned char> rows(static_cast<std::size_t>(info.output_width) * info.output_height * 4);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = &rows[static_cast<std::size_t>(info.output_scanline) * info.output_width * 4];
        jpeg_read_scanlines(&info, &row, 1);
    }
    const long pixels = static_cast<long>(info.output_width) * info.output_height;
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    benchmark::DoNotOptimize(rows.data());
    return pixels;
}

void DecodeThumbnailsWithLibjpeg(benchmark::State& state)
{
    const std::vector<std::vector<unsigned char>>& photos = GetDevice().GetPhotos();
    for (auto _ : state) {
        std::atomic<int> next{0};
        std::atomic<long> pixels{0};
        std::atomic<int> decoded{0};
        std::vector<std::thread> workers;
        for (int i = 0; i < CThumbnailDecoder::kWorkerCount; ++i) {
            workers.emplace_back([&photos, &next, &pixels, &decoded] {
                for (int index = next++; index < static_cast<int>(photos.size()); index = next++) {
                    const long count = DecodeScaled(photos[static_cast<std::size_t>(index)]);
                    pixels += count;
                    decoded += count > 0 ? 1 : 0;
                }
            });
        }
        for (std::thread& worker : workers) {
            worker.join();
        }
        if (decoded.load() != kPhotos) {
            state.SkipWithError("the peer did not decode every photo");
            break;
        }
        benchmark::DoNotOptimize(pixels.load());
    }
}
BENCHMARK(DecodeThumbnailsWithLibjpeg)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithRatios(argc, argv, [](const CRatioReporter& reporter) {
        PrintPass("Memory after each page of the first pass through 500 photos:", g_firstPass, 0,
                  (kPhotos + 29) / 30);
        PrintPass("Memory after each page of the last pass:", g_lastPass, 1, (kPhotos + 29) / 30);
        reporter.PrintRatio(
            "a pass through 500 photos in the picker / the same thumbnails decoded with libjpeg",
            "PageThroughPicker", "DecodeThumbnailsWithLibjpeg");
    });
}
