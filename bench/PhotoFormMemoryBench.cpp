// The memory a photo of 30 MB (a 3800 x 2800 JPEG) costs each of the three write forms it is
// attached to, and the time, against the same form without it and against the photo's decoding
// alone at its best.
//
// Ours, for each form (the sample service a process of its own, minji logged in): the form opened
// over a page and built from its calls, then the photo attached as the member attaches it, until
// the form shows it:
// - the photo upload form opened with the photo, as the phone album's preview opens it;
// - the diary write and blog write forms: the photo row touched, "폰앨범" chosen in the photo
//   popup, and the picker's answer handed back with the photo (the camera folder is empty, so the
//   picker itself decodes nothing).
// Each form is measured again without the photo (the picker left without one), the peer that
// shows what the photo alone costs. The memory read is the process's peak resident set over the
// opening (VmHWM, set back to the resident set before each opening): the allocator is told to map
// every block of 64 KB or more on its own and to give it back when freed, so the peak is what the
// form and its decodings hold at once, not what an earlier iteration left for reuse.
//
// The decoding alone: the same photo decoded by libjpeg-turbo from its file (read by the C
// library's stdio, a buffer at a time) at the quick DCT scale that covers the photo row's
// thumbnail (1/8), the least any form must do to show the photo.
//
// After the run it prints, per form, the median peaks with and without the photo, the photo's cost
// (the difference) and its ratio to the decoding alone's peak, then the time of the opening with
// the photo against the decoding alone's.
#include "ui/harness/ScrollPage.h"
#include "ui/harness/UiTestWindow.h"

#include "screens/ProgramScreens.h"
#include "screens/album/AlbumOpenings.h"
#include "screens/album/DiaryWriteScreen.h"
#include "screens/album/PhotoPickerResult.h"
#include "screens/album/PhotoPickerScreen.h"
#include "screens/album/PhotoUploadScreen.h"
#include "screens/blog/BlogOpenings.h"
#include "screens/blog/BlogWriteScreen.h"
#include "screens/common/ResultArg.h"
#include "screens/common/ScreenFactory.h"
#include "service/api/RequestManager.h"
#include "ui/MessageBox.h"
#include "ui/PhotoAttachRow.h"
#include "ui/ScreenHost.h"

#include "platform/DeviceRoot.h"
#include "platform/File.h"

#include "RatioReporter.h"
#include "ServiceDevice.h"

#include <benchmark/benchmark.h>
#include <jpeglib.h>
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kPhotoWidth = 3800;
constexpr int kPhotoHeight = 2800;
// Outside the camera folder, so that the picker the diary and blog forms open lists nothing.
constexpr char16_t kPhotoFolder[] = u"\\My Storage\\Photos";
constexpr char16_t kPhotoPath[] = u"\\My Storage\\Photos\\big.jpg";
// The photo popup's first row, "폰앨범".
constexpr int kPhoneAlbumRowId = 100;
// The photo row's thumbnail is at most 260 pixels wide: 1/8 of the photo covers it.
constexpr int kThumbnailScale = 1;

CServiceDevice& GetDevice()
{
    static CServiceDevice device(u"minji@orivo.test", u"minji1234", u"minji");
    return device;
}

// Noise at the best quality, every sample of its own: a photo of the size a camera of many
// megapixels writes. Written once, row by row; its size in bytes, 0 when it could not be written.
long WritePhoto()
{
    static long size = -1;
    if (size >= 0) {
        return size;
    }
    size = 0;
    CreateDirectoryW(kPhotoFolder, nullptr);
    const std::optional<std::string> host = platform::MapPhonePath(kPhotoPath);
    FILE* file = host ? std::fopen(host->c_str(), "wb") : nullptr;
    if (file == nullptr) {
        return size;
    }
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = kPhotoWidth;
    info.image_height = kPhotoHeight;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    for (int i = 0; i < info.num_components; ++i) {
        info.comp_info[i].h_samp_factor = 1;
        info.comp_info[i].v_samp_factor = 1;
    }
    jpeg_start_compress(&info, TRUE);
    std::minstd_rand random(2800);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(kPhotoWidth) * 3);
    while (info.next_scanline < info.image_height) {
        for (std::size_t x = 0; x < row.size(); ++x) {
            // A slope under the noise, so the picture is not all grey.
            row[x] = static_cast<JSAMPLE>((x / 30 + info.next_scanline / 22 + random() % 56) & 0xFF);
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    size = std::ftell(file);
    std::fclose(file);
    return size;
}

// The process's peak resident set, set back to the resident set now; both in megabytes.
double ReadStatusMegabytes(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0) {
            return std::stod(line.substr(std::string(field).size())) / 1024.0;
        }
    }
    return 0.0;
}

double StartPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
    return ReadStatusMegabytes("VmRSS:");
}

double ReadPeak()
{
    return ReadStatusMegabytes("VmHWM:");
}

// The peaks over each iteration's start, by benchmark.
std::map<std::string, std::vector<double>> g_peaks;

double Median(std::vector<double> values)
{
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

enum class EForm
{
    PhotoUpload,
    DiaryWrite,
    BlogWrite,
};

const char* NameOf(EForm form)
{
    switch (form) {
    case EForm::PhotoUpload:
        return "photo upload";
    case EForm::DiaryWrite:
        return "diary write";
    case EForm::BlogWrite:
        return "blog write";
    }
    return "";
}

std::string BenchName(EForm form, bool withPhoto)
{
    return "AttachPhoto/" + std::to_string(static_cast<int>(form)) + "/" + (withPhoto ? "1" : "0");
}

// What the member touches to attach a photo: the photo button (blog) or the photo row's first
// button (the add area, or the photo); null while the form has none.
CControl* FindPhotoTarget(CControl* screen, EForm form)
{
    return FindControlWithin(screen, [form](CControl* control) {
        return form == EForm::BlogWrite
                   ? control->m_id == CBlogWriteScreen::ID_PHOTO_BUTTON &&
                         dynamic_cast<CImageButton*>(control) != nullptr
                   : control->m_id == 1 && dynamic_cast<CPhotoAttachRow*>(control->m_parent) != nullptr;
    });
}

CPage* NewForm(EForm form, bool withPhoto)
{
    switch (form) {
    case EForm::PhotoUpload:
        return NewScreen(SPhotoUploadOpening{.ownerId = u"minji", .photoPath = withPhoto ? kPhotoPath : u""});
    case EForm::DiaryWrite:
        return NewScreen(SDiaryWriteOpening{.ownerId = u"minji"});
    case EForm::BlogWrite:
        return NewScreen(SBlogWriteOpening{.ownerId = u"aminji"});
    }
    return nullptr;
}

// The form on top, built, with nothing under way; null before.
CScreen* FindBuiltForm(CScreenManager& manager, EForm form)
{
    CPage* top = manager.GetTopScreen();
    const bool isForm = (form == EForm::PhotoUpload && dynamic_cast<CPhotoUploadScreen*>(top) != nullptr) ||
                        (form == EForm::DiaryWrite && dynamic_cast<CDiaryWriteScreen*>(top) != nullptr) ||
                        (form == EForm::BlogWrite && dynamic_cast<CBlogWriteScreen*>(top) != nullptr);
    if (!isForm || !manager.IsAtRest() || CRequestManager::GetInstance()->IsBusy() ||
        GetScreenHost()->IsBusy()) {
        return nullptr;
    }
    return FindPhotoTarget(top, form) != nullptr ? static_cast<CScreen*>(top) : nullptr;
}

// Whether the form holds the photo (and shows it, being built).
bool HoldsPhoto(CScreen& screen)
{
    if (auto* blog = dynamic_cast<CBlogWriteScreen*>(&screen)) {
        return blog->GetPhotos().size() == 1;
    }
    auto* form = dynamic_cast<CPhotoWriteForm*>(&screen);
    return form != nullptr && form->GetAttached().GetSize() == 1;
}

void TapControl(platform::CTestDriver& driver, CControl* control)
{
    RECT place{};
    control->GetScreenRect(&place);
    constexpr int kStatusBar = 52;
    driver.Tap((place.left + place.right) / 2, (place.top + place.bottom) / 2 + kStatusBar);
}

// The photo row touched, "폰앨범" chosen, and the picker's answer handed back: the photo, or none.
bool AttachThroughThePicker(platform::CTestDriver& driver, CScreenManager& manager, CScreen& form, EForm kind,
                            bool withPhoto, CResultArg<SPhotoPicked>& picked)
{
    CControl* photo = FindPhotoTarget(&form, kind);
    if (photo == nullptr) {
        return false;
    }
    TapControl(driver, photo);
    if (!RunProgramUntil(driver, [&manager] {
            return manager.IsAtRest() && dynamic_cast<CMessageBox*>(manager.GetTopScreen()) != nullptr;
        })) {
        return false;
    }
    auto* popup = static_cast<CMessageBox*>(manager.GetTopScreen());
    CControl* album = popup->FindControl(kPhoneAlbumRowId);
    if (album == nullptr) {
        return false;
    }
    TapControl(driver, album);
    if (!RunProgramUntil(driver, [&manager] {
            return manager.IsAtRest() && dynamic_cast<CPhotoPickerScreen*>(manager.GetTopScreen()) != nullptr;
        })) {
        return false;
    }
    if (!withPhoto) {
        manager.GoBack(0, nullptr);
        return true;
    }
    picked.m_result =
        SPhotoPicked{.ownerId = kind == EForm::BlogWrite ? u"aminji" : u"minji", .photoPath = kPhotoPath};
    manager.GoBack(0, &picked);
    return true;
}

// One opening of the form over the opener, the photo attached or not, until it shows; false when
// it did not come.
bool OpenForm(platform::CTestDriver& driver, CScreenManager& manager, EForm form, bool withPhoto,
              CResultArg<SPhotoPicked>& picked)
{
    manager.OpenScreen(NewForm(form, withPhoto), nullptr);
    CScreen* screen = nullptr;
    if (!RunProgramUntil(driver, [&] { return (screen = FindBuiltForm(manager, form)) != nullptr; })) {
        return false;
    }
    if (form != EForm::PhotoUpload &&
        !AttachThroughThePicker(driver, manager, *screen, form, withPhoto, picked)) {
        return false;
    }
    // Back from the picker the diary form asks for the popup again when it has no photo.
    return RunProgramUntil(driver, [&] {
        if (auto* box = dynamic_cast<CMessageBox*>(manager.GetTopScreen());
            box != nullptr && manager.IsAtRest()) {
            manager.CloseOverlay();
            return false;
        }
        screen = FindBuiltForm(manager, form);
        return screen != nullptr && HoldsPhoto(*screen) == withPhoto;
    });
}

void AttachPhoto(benchmark::State& state)
{
    const auto form = static_cast<EForm>(state.range(0));
    const bool withPhoto = state.range(1) != 0;
    // The service first: it makes the device the program's pictures are opened from.
    const bool serviceReady = GetDevice().IsLoggedIn();
    CProgramWindow program;
    if (!IsProgramReady(state, serviceReady, program)) {
        return;
    }
    InstallScreenFactories();
    if (WritePhoto() == 0) {
        state.SkipWithError("the photo could not be written");
        return;
    }
    platform::CTestDriver& driver = program.Driver();
    CScreenManager& manager = program.Manager();
    auto* opener = new CScrollPage(1, 10, EScrollContent::RowList, RECT{0, 0, 480, 748});
    manager.OpenScreen(opener, nullptr);
    driver.PumpUntilIdle();
    const auto isOpenerShown = [&manager, opener] {
        return manager.IsAtRest() && manager.GetTopScreen() == opener;
    };
    CResultArg<SPhotoPicked> picked;
    // Once before measuring: the form must show the photo (or none).
    if (!OpenForm(driver, manager, form, withPhoto, picked)) {
        state.SkipWithError("the form did not show");
        return;
    }
    manager.GoBack(0, nullptr);
    RunProgramUntil(driver, isOpenerShown);
    std::vector<double>& peaks = g_peaks[BenchName(form, withPhoto)];
    for (auto _ : state) {
        const double start = StartPeak();
        if (!OpenForm(driver, manager, form, withPhoto, picked)) {
            state.SkipWithError("the form did not show");
            break;
        }
        state.PauseTiming();
        peaks.push_back(ReadPeak() - start);
        manager.GoBack(0, nullptr);
        RunProgramUntil(driver, isOpenerShown);
        state.ResumeTiming();
    }
    state.counters["photo_MB"] = static_cast<double>(WritePhoto()) / (1024.0 * 1024.0);
}
BENCHMARK(AttachPhoto)
    ->ArgsProduct({{static_cast<int>(EForm::PhotoUpload), static_cast<int>(EForm::DiaryWrite),
                    static_cast<int>(EForm::BlogWrite)},
                   {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The photo decoded by libjpeg-turbo from its file at 1/8, into 32-bit pixels; the pixels decoded.
long DecodeScaledFromFile(const std::string& path)
{
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return 0;
    }
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    info.scale_num = kThumbnailScale;
    info.scale_denom = 8;
    info.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&info);
    std::vector<unsigned char> pixels(static_cast<std::size_t>(info.output_width) * info.output_height * 4);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = &pixels[static_cast<std::size_t>(info.output_scanline) * info.output_width * 4];
        jpeg_read_scanlines(&info, &row, 1);
    }
    const long count = static_cast<long>(info.output_width) * info.output_height;
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    std::fclose(file);
    benchmark::DoNotOptimize(pixels.data());
    return count;
}

void DecodePhotoAlone(benchmark::State& state)
{
    // The device the photo is written on is the service's.
    if (!GetDevice().IsLoggedIn() || WritePhoto() == 0) {
        state.SkipWithError("the photo could not be written");
        return;
    }
    const std::string path = platform::MapPhonePath(kPhotoPath).value_or(std::string());
    std::vector<double>& peaks = g_peaks["DecodePhotoAlone"];
    for (auto _ : state) {
        const double start = StartPeak();
        if (DecodeScaledFromFile(path) == 0) {
            state.SkipWithError("the photo could not be decoded");
            break;
        }
        state.PauseTiming();
        peaks.push_back(ReadPeak() - start);
        state.ResumeTiming();
    }
}
BENCHMARK(DecodePhotoAlone)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    // Every block of 64 KB or more mapped on its own and unmapped when freed: the resident set
    // then follows what is alive, and each opening's peak is its own.
    mallopt(M_MMAP_THRESHOLD, 64 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024);
    return RunBenchmarksWithRatios(argc, argv, [](const CRatioReporter& reporter) {
        std::printf("Photo of %.1f MB (%d x %d), peak resident set over each opening (median, MB):\n",
                    static_cast<double>(WritePhoto()) / (1024.0 * 1024.0), kPhotoWidth, kPhotoHeight);
        const double alone = Median(g_peaks["DecodePhotoAlone"]);
        std::printf("  the decoding alone (libjpeg-turbo from the file at 1/8): %.2f\n", alone);
        for (const EForm form : {EForm::PhotoUpload, EForm::DiaryWrite, EForm::BlogWrite}) {
            const double without = Median(g_peaks[BenchName(form, false)]);
            const double with = Median(g_peaks[BenchName(form, true)]);
            std::printf("  %-12s without the photo %.2f, with it %.2f: the photo costs %.2f", NameOf(form),
                        without, with, with - without);
            if (alone > 0) {
                std::printf(", %.2f x the decoding alone", (with - without) / alone);
            }
            std::printf("\n");
            reporter.PrintRatio(std::string("  ") + NameOf(form) +
                                    ", time of the opening with the photo / the decoding alone",
                                BenchName(form, true), "DecodePhotoAlone");
        }
    });
}
