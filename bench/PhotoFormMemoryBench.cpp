// The memory a photo of the size a camera of many megapixels writes (3800 x 2800) costs each of the
// three write forms it is attached to, on the member's route, and the time, against the same route
// without it and against the photo's decoding alone at its best. Three photos: one stored baseline
// (a 30 MB JPEG) and one stored progressive (4:2:0), whose decoding must hold every coefficient of
// the picture until the last scan is in, both carrying the small picture a camera writes into its
// photos (an EXIF thumbnail of 160 x 117), and the same progressive photo without it, as a program
// that writes none saves it.
//
// Ours, for each form (the sample service a process of its own, minji logged in, three copies of
// the photo in the phone's camera folder): the form opened over a page and built from its calls,
// then the photo attached as the member attaches it at once: the photo row (or the blog form's
// photo button) touched, "폰앨범" chosen in the photo popup, the first photo's cell touched as soon
// as the picker shows, while its thumbnails are still being made, the preview shown, its done
// button touched, and the form back with the photo shown. Each form is measured again on the same
// route with the camera folder empty (the picker left by its back button), the peer that shows
// what the photo alone costs. The memory read is the process's peak resident set over the route
// (VmHWM, set back to the resident set before each), with the C library's allocator as the
// program ships it, twice: above the resident set at the start and above the live memory at the
// start (SPeak): the allocator keeps what earlier routes freed, which a route takes again without
// its resident set rising.
//
// The decoding alone: the same photo decoded by libjpeg-turbo from its file (read by the C
// library's stdio, a buffer at a time) at the quick DCT scale that covers the largest size the
// route shows it at (the preview, 400 pixels wide: 1/8 of 3800 covers it), in a process of its
// own that starts with a fresh allocator (bench_jpeg_decode_peer), its peak resident set over the
// decoding read the same way: the least any form must do to show the photo.
//
// After the run it prints, per form and photo, the median peaks with and without the photo, the
// photo's cost (the difference) and its ratio to the decoding alone's peak, and how many of the
// three thumbnails were still being made at the touch, then the time of the route with the photo
// against the decoding alone's.
#include "ui/harness/ScrollPage.h"
#include "ui/harness/UiTestWindow.h"

#include "screens/ProgramScreens.h"
#include "screens/album/AlbumOpenings.h"
#include "screens/album/DiaryWriteScreen.h"
#include "screens/album/PhotoPickerScreen.h"
#include "screens/album/PhotoPreviewScreen.h"
#include "screens/album/PhotoUploadScreen.h"
#include "screens/blog/BlogOpenings.h"
#include "screens/blog/BlogWriteScreen.h"
#include "screens/common/ScreenFactory.h"
#include "service/api/RequestManager.h"
#include "ui/MessageBox.h"
#include "ui/PhotoAttachRow.h"
#include "ui/ScreenHost.h"
#include "ui/ThumbnailCell.h"
#include "ui/ThumbnailDecoder.h"

#include "platform/Camera.h"
#include "platform/DeviceRoot.h"
#include "platform/File.h"

#include "ExifBlock.h"
#include "MemoryReadings.h"
#include "RatioReporter.h"
#include "ServiceDevice.h"

#include <benchmark/benchmark.h>
#include <jpeglib.h>
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <system_error>
#include <vector>

namespace {

constexpr int kPhotoWidth = 3800;
constexpr int kPhotoHeight = 2800;
// Where the photos are written, outside the camera folder; the one a route attaches is linked into
// the camera folder, kCopies times, before it runs.
constexpr char16_t kPhotoFolder[] = u"\\My Storage\\Photos";
constexpr int kCopies = 3;
// The longer side of the thumbnail a camera writes into its photos.
constexpr int kThumbnailSide = 160;
// The photo popup's first row, "폰앨범".
constexpr int kPhoneAlbumRowId = 100;
// The largest size the route shows the photo at is the preview's, 400 pixels wide: 1/8 of the
// photo covers it, as it covers the picker's and the photo row's thumbnails.
constexpr int kShownScale = 1;

enum class EPhoto
{
    None,
    Baseline,                    // with the camera's thumbnail
    Progressive,                 // with the camera's thumbnail
    ProgressiveWithoutThumbnail, // the same photo saved without one
};

constexpr EPhoto kPhotos[] = {EPhoto::Baseline, EPhoto::Progressive, EPhoto::ProgressiveWithoutThumbnail};

const char* NameOf(EPhoto photo)
{
    switch (photo) {
    case EPhoto::None:
        return "none";
    case EPhoto::Baseline:
        return "baseline";
    case EPhoto::Progressive:
        return "progressive";
    case EPhoto::ProgressiveWithoutThumbnail:
        return "progressive without thumbnail";
    }
    return "";
}

std::u16string GetPhotoPath(EPhoto photo)
{
    switch (photo) {
    case EPhoto::Progressive:
        return u"\\My Storage\\Photos\\progressive.jpg";
    case EPhoto::ProgressiveWithoutThumbnail:
        return u"\\My Storage\\Photos\\progressive-bare.jpg";
    case EPhoto::None:
    case EPhoto::Baseline:
        break;
    }
    return u"\\My Storage\\Photos\\big.jpg";
}

std::string GetHostPath(const std::u16string& phonePath)
{
    return platform::MapPhonePath(phonePath.c_str()).value_or(std::string());
}

CServiceDevice& GetDevice()
{
    static CServiceDevice device(u"minji@orivo.test", u"minji1234", u"minji");
    return device;
}

// The photo's sample at (x, y) of a picture width wide, channel c: noise over a slope, so that the
// picture is not all grey; the thumbnail takes the same slope at its own size.
JSAMPLE SampleAt(std::size_t x, std::size_t y, int width, std::minstd_rand& random)
{
    const std::size_t photoX = x * kPhotoWidth / static_cast<std::size_t>(width);
    const std::size_t photoY = y * kPhotoWidth / static_cast<std::size_t>(width);
    return static_cast<JSAMPLE>((photoX / 30 + photoY / 22 + random() % 56) & 0xFF);
}

// Writes width x height of the picture through the compressor, whose destination is set.
void CompressPicture(jpeg_compress_struct& info, int width, int height, bool progressive,
                     const std::vector<BYTE>& exifBlock)
{
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    if (progressive) {
        jpeg_simple_progression(&info);
    } else {
        for (int i = 0; i < info.num_components; ++i) {
            info.comp_info[i].h_samp_factor = 1;
            info.comp_info[i].v_samp_factor = 1;
        }
    }
    // As a camera writes it: the EXIF block first, no JFIF segment.
    info.write_JFIF_header = exifBlock.empty() ? TRUE : FALSE;
    jpeg_start_compress(&info, TRUE);
    if (!exifBlock.empty()) {
        jpeg_write_marker(&info, JPEG_APP0 + 1, exifBlock.data(), static_cast<unsigned>(exifBlock.size()));
    }
    std::minstd_rand random(2800);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(width) * 3);
    while (info.next_scanline < info.image_height) {
        for (std::size_t x = 0; x < row.size(); ++x) {
            row[x] = SampleAt(x, info.next_scanline, width, random);
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
}

// The EXIF block a camera writes into the photo, with its thumbnail of kThumbnailSide on the
// longer side (baseline, as cameras write them).
std::vector<BYTE> MakeCameraExifBlock()
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &bytes, &size);
    CompressPicture(info, kThumbnailSide, kThumbnailSide * kPhotoHeight / kPhotoWidth, false, {});
    jpeg_destroy_compress(&info);
    const std::vector<BYTE> thumbnail(bytes, bytes + size);
    std::free(bytes);
    return resgen::MakeExifBlock(thumbnail);
}

// Noise at the best quality, every sample of its own, under a slope so the picture is not all
// grey: baseline with every component at full size, as the photo the forms were first measured
// with; progressive with its colour halved both ways (4:2:0), as cameras write. Written once, row
// by row; its size in bytes, 0 when it could not be written.
long WritePhoto(EPhoto photo)
{
    static std::map<EPhoto, long> sizes;
    if (photo == EPhoto::None) {
        return 0;
    }
    if (const auto written = sizes.find(photo); written != sizes.end()) {
        return written->second;
    }
    long& size = sizes[photo];
    CreateDirectoryW(kPhotoFolder, nullptr);
    const std::vector<BYTE> exifBlock =
        photo == EPhoto::ProgressiveWithoutThumbnail ? std::vector<BYTE>() : MakeCameraExifBlock();
    const std::string host = GetHostPath(GetPhotoPath(photo));
    FILE* file = host.empty() ? nullptr : std::fopen(host.c_str(), "wb");
    if (file == nullptr || (photo != EPhoto::ProgressiveWithoutThumbnail && exifBlock.empty())) {
        if (file != nullptr) {
            std::fclose(file);
        }
        return size;
    }
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    CompressPicture(info, kPhotoWidth, kPhotoHeight, photo != EPhoto::Baseline, exifBlock);
    jpeg_destroy_compress(&info);
    size = std::ftell(file);
    std::fclose(file);
    return size;
}

// The camera's name of the copy (1 to kCopies) of a photo.
std::string GetCopyName(int copy)
{
    return "SAM_000" + std::to_string(copy) + ".JPG";
}

// The camera folder holding kCopies of the photo (each linked to its file), or nothing; false when
// it could not be made so.
bool PlaceInCameraFolder(EPhoto photo)
{
    CreateDirectoryW(u"\\My Storage\\DCIM", nullptr);
    CreateDirectoryW(kCameraPictureFolder, nullptr);
    const std::string folder = GetHostPath(kCameraPictureFolder);
    std::error_code failure;
    if (folder.empty() || !std::filesystem::is_directory(folder, failure)) {
        return false;
    }
    std::filesystem::remove_all(folder, failure);
    std::filesystem::create_directory(folder, failure);
    if (photo == EPhoto::None) {
        return !failure;
    }
    const std::filesystem::path source = GetHostPath(GetPhotoPath(photo));
    for (int copy = 1; copy <= kCopies && !failure; ++copy) {
        std::filesystem::create_hard_link(source, std::filesystem::path(folder) / GetCopyName(copy), failure);
    }
    return !failure;
}

// A peak over a route, read twice. Above the resident set at the start: what the route made
// resident, which misses what it took from the free memory the allocator kept for reuse (an
// earlier route left it, and it is resident already). Above the live memory at the start (the
// resident set less that free memory): counts whatever of it the route took, and so also what it
// did not, when another thread's arena kept it: the first reading is low by what the route reused,
// the second high by what it left.
struct SPeak
{
    double aboveResident = 0;
    double aboveLive = 0;
};

struct SPeakStart
{
    double resident;
    double keptFree;
};

SPeakStart StartPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
    return SPeakStart{ReadStatusMegabytes("VmRSS:"), ReadKeptFree()};
}

SPeak ReadPeak(const SPeakStart& start)
{
    const double above = ReadStatusMegabytes("VmHWM:") - start.resident;
    return SPeak{above, above + start.keptFree};
}

// The peaks over each iteration's start, by benchmark.
std::map<std::string, std::vector<SPeak>> g_peaks;

double Median(const std::vector<SPeak>& peaks, double SPeak::*reading)
{
    std::vector<double> values;
    for (const SPeak& peak : peaks) {
        values.push_back(peak.*reading);
    }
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

std::string BenchName(EForm form, EPhoto photo)
{
    return "AttachPhoto/" + std::to_string(static_cast<int>(form)) + "/" +
           std::to_string(static_cast<int>(photo));
}

std::string AloneName(EPhoto photo)
{
    return "DecodePhotoAlone/" + std::to_string(static_cast<int>(photo));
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

CPage* NewForm(EForm form)
{
    switch (form) {
    case EForm::PhotoUpload:
        return NewScreen(SPhotoUploadOpening{.ownerId = u"minji"});
    case EForm::DiaryWrite:
        return NewUnawaitedScreen(SDiaryWriteOpening{.ownerId = u"minji"});
    case EForm::BlogWrite:
        return NewUnawaitedScreen(SBlogWriteOpening{.ownerId = u"aminji"});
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

bool HasPicture(CImage* picture)
{
    SIZE size{};
    if (picture != nullptr) {
        picture->GetSize(&size);
    }
    return size.cx > 0 && size.cy > 0;
}

// The picker on top, at rest, with its cells; null before. Their thumbnails may still be being made.
CPhotoPickerScreen* FindShownPicker(CScreenManager& manager)
{
    auto* picker = dynamic_cast<CPhotoPickerScreen*>(manager.GetTopScreen());
    return picker != nullptr && manager.IsAtRest() ? picker : nullptr;
}

// The picker's first picture cell (the photo copies are its only pictures), null when it has none.
CThumbnailCell* FindFirstPhotoCell(CPhotoPickerScreen& picker)
{
    CPhotoGrid& grid = picker.GetGrid();
    for (int i = 0; i < grid.GetCellCount(); ++i) {
        CThumbnailCell* cell = grid.GetCell(i);
        if (cell->m_visible != 0 && !CThumbnailCell::IsFolder(cell->GetPath())) {
            return cell;
        }
    }
    return nullptr;
}

// The thumbnails still being made when the member touched a photo, by benchmark.
std::map<std::string, std::vector<int>> g_loadingAtTap;

int CountLoading(CPhotoPickerScreen& picker)
{
    int loading = 0;
    CPhotoGrid& grid = picker.GetGrid();
    for (int i = 0; i < grid.GetCellCount(); ++i) {
        loading += grid.GetCell(i)->IsLoading() ? 1 : 0;
    }
    return loading;
}

// The route from the form to the picker: the photo row touched and "폰앨범" chosen; the picker once
// it shows, null when it did not come.
CPhotoPickerScreen* OpenPicker(platform::CTestDriver& driver, CScreenManager& manager, CScreen& form,
                               EForm kind)
{
    CControl* target = FindPhotoTarget(&form, kind);
    if (target == nullptr) {
        return nullptr;
    }
    TapControl(driver, target);
    if (!RunProgramUntil(driver, [&manager] {
            return manager.IsAtRest() && dynamic_cast<CMessageBox*>(manager.GetTopScreen()) != nullptr;
        })) {
        return nullptr;
    }
    auto* popup = static_cast<CMessageBox*>(manager.GetTopScreen());
    CControl* album = popup->FindControl(kPhoneAlbumRowId);
    if (album == nullptr) {
        return nullptr;
    }
    TapControl(driver, album);
    CPhotoPickerScreen* picker = nullptr;
    RunProgramUntil(driver, [&] { return (picker = FindShownPicker(manager)) != nullptr; });
    return picker;
}

// In the picker, the first photo's cell touched at once, among kCopies, the preview shown with the
// photo and its done button touched; or, with no photo, the picker shown empty and left by its back
// button. False when a step did not come as the member sees it. The thumbnails still being made at
// the touch are counted into loadingAtTap.
bool ChooseInPicker(platform::CTestDriver& driver, CScreenManager& manager, CPhotoPickerScreen& picker,
                    EPhoto photo, std::vector<int>& loadingAtTap)
{
    if (photo == EPhoto::None) {
        if (picker.GetGrid().GetPictureCount() != 0) {
            return false;
        }
        TapControl(driver, &picker.GetTitleBar().m_leftButton);
        return true;
    }
    CThumbnailCell* cell = FindFirstPhotoCell(picker);
    if (cell == nullptr || picker.GetGrid().GetPictureCount() != kCopies) {
        return false;
    }
    loadingAtTap.push_back(CountLoading(picker));
    TapControl(driver, cell);
    CPhotoPreviewScreen* preview = nullptr;
    if (!RunProgramUntil(driver,
                         [&] {
                             preview = dynamic_cast<CPhotoPreviewScreen*>(manager.GetTopScreen());
                             return preview != nullptr && manager.IsAtRest();
                         }) ||
        !HasPicture(preview->GetPicture())) {
        return false;
    }
    TapControl(driver, &preview->GetTitleBar().m_rightButton);
    return true;
}

// One route over the opener: the form opened, the photo chosen through the picker and its preview
// (or the picker left without one), until the form shows what it holds; the reason when a step
// did not come, empty when the route was run whole.
std::string RunRoute(platform::CTestDriver& driver, CScreenManager& manager, EForm form, EPhoto photo,
                     std::vector<int>& loadingAtTap)
{
    manager.OpenScreen(NewForm(form), nullptr);
    CScreen* screen = nullptr;
    if (!RunProgramUntil(driver, [&] { return (screen = FindBuiltForm(manager, form)) != nullptr; })) {
        return "the form did not show";
    }
    CPhotoPickerScreen* picker = OpenPicker(driver, manager, *screen, form);
    if (picker == nullptr) {
        return "the picker did not show";
    }
    if (!ChooseInPicker(driver, manager, *picker, photo, loadingAtTap)) {
        return photo == EPhoto::None ? "the picker showed a photo in the empty camera folder"
                                     : "the picker did not show the three photos or the preview the first";
    }
    // Back from the picker without a photo the forms ask for the popup again.
    const bool back = RunProgramUntil(driver, [&] {
        if (auto* box = dynamic_cast<CMessageBox*>(manager.GetTopScreen());
            box != nullptr && manager.IsAtRest()) {
            manager.CloseOverlay();
            return false;
        }
        screen = FindBuiltForm(manager, form);
        return screen != nullptr && HoldsPhoto(*screen) == (photo != EPhoto::None);
    });
    return back ? std::string() : "the form did not show the photo chosen";
}

void AttachPhoto(benchmark::State& state)
{
    const auto form = static_cast<EForm>(state.range(0));
    const auto photo = static_cast<EPhoto>(state.range(1));
    // The service first: it makes the device the program's pictures are opened from.
    const bool serviceReady = GetDevice().IsLoggedIn();
    CProgramWindow program;
    if (!IsProgramReady(state, serviceReady, program)) {
        return;
    }
    InstallScreenFactories();
    if (WritePhoto(EPhoto::Baseline) == 0 || WritePhoto(EPhoto::Progressive) == 0 ||
        WritePhoto(EPhoto::ProgressiveWithoutThumbnail) == 0 || !PlaceInCameraFolder(photo)) {
        state.SkipWithError("the photo could not be written");
        return;
    }
    platform::CTestDriver& driver = program.Driver();
    CScreenManager& manager = program.Manager();
    auto* opener = new CScrollPage(1, 10, EScrollContent::RowList, RECT{0, 0, 480, 748});
    manager.OpenScreen(opener, nullptr);
    driver.PumpUntilIdle();
    const auto leaveForm = [&] {
        manager.GoBack(0, nullptr);
        return RunProgramUntil(driver, [&] {
            return manager.IsAtRest() && manager.GetTopScreen() == opener &&
                   CThumbnailDecoder::GetInstance()->GetDecodingCount() == 0;
        });
    };
    // Once before measuring: the route must run whole.
    std::vector<int> warmUpLoading;
    if (const std::string failure = RunRoute(driver, manager, form, photo, warmUpLoading); !failure.empty()) {
        state.SkipWithError(failure.c_str());
        return;
    }
    if (!leaveForm()) {
        state.SkipWithError("the form did not go back to its opener");
        return;
    }
    std::vector<SPeak>& peaks = g_peaks[BenchName(form, photo)];
    std::vector<int>& loadingAtTap = g_loadingAtTap[BenchName(form, photo)];
    for (auto _ : state) {
        const SPeakStart start = StartPeak();
        if (const std::string failure = RunRoute(driver, manager, form, photo, loadingAtTap);
            !failure.empty()) {
            state.SkipWithError(failure.c_str());
            break;
        }
        state.PauseTiming();
        peaks.push_back(ReadPeak(start));
        const bool left = leaveForm();
        state.ResumeTiming();
        if (!left) {
            state.SkipWithError("the form did not go back to its opener");
            break;
        }
    }
    state.counters["photo_MB"] = static_cast<double>(WritePhoto(photo)) / (1024.0 * 1024.0);
}
BENCHMARK(AttachPhoto)
    ->ArgsProduct({{static_cast<int>(EForm::PhotoUpload), static_cast<int>(EForm::DiaryWrite),
                    static_cast<int>(EForm::BlogWrite)},
                   {static_cast<int>(EPhoto::None), static_cast<int>(EPhoto::Baseline),
                    static_cast<int>(EPhoto::Progressive),
                    static_cast<int>(EPhoto::ProgressiveWithoutThumbnail)}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// What the decoding alone reported: the pixels decoded, its peak above the resident set before it
// (MB) and its time (seconds).
struct SAloneDecoding
{
    long pixels = 0;
    double peakMegabytes = 0;
    double keptFreeMegabytes = 0; // what its allocator kept free at the start
    double seconds = 0;
};

// The photo decoded by libjpeg-turbo at the route's scale in a process of its own
// (JpegDecodePeer.cpp), which starts with an allocator nothing used before: in this process the
// allocator would hand the decoding memory an earlier one left it, and the peak would show less
// than the decoding needs.
SAloneDecoding DecodeAlone(const std::string& path)
{
    SAloneDecoding decoding;
    const std::string command =
        std::string("'") + ORIVO_JPEG_DECODE_PEER + "' '" + path + "' " + std::to_string(kShownScale);
    FILE* peer = popen(command.c_str(), "r");
    if (peer == nullptr) {
        return decoding;
    }
    if (std::fscanf(peer, "%ld %lf %lf %lf", &decoding.pixels, &decoding.peakMegabytes,
                    &decoding.keptFreeMegabytes, &decoding.seconds) != 4) {
        decoding = SAloneDecoding();
    }
    if (pclose(peer) != 0) {
        decoding = SAloneDecoding();
    }
    return decoding;
}

void DecodePhotoAlone(benchmark::State& state)
{
    const auto photo = static_cast<EPhoto>(state.range(0));
    // The device the photo is written on is the service's.
    if (!GetDevice().IsLoggedIn() || WritePhoto(photo) == 0) {
        state.SkipWithError("the photo could not be written");
        return;
    }
    const std::string path = GetHostPath(GetPhotoPath(photo));
    const long expected =
        static_cast<long>((kPhotoWidth * kShownScale + 7) / 8) * ((kPhotoHeight * kShownScale + 7) / 8);
    std::vector<SPeak>& peaks = g_peaks[AloneName(photo)];
    for (auto _ : state) {
        const SAloneDecoding decoding = DecodeAlone(path);
        if (decoding.pixels != expected || decoding.peakMegabytes <= 0) {
            state.SkipWithError("the decoding alone did not decode the photo");
            break;
        }
        state.SetIterationTime(decoding.seconds);
        peaks.push_back(SPeak{decoding.peakMegabytes, decoding.peakMegabytes + decoding.keptFreeMegabytes});
    }
}
BENCHMARK(DecodePhotoAlone)
    ->Arg(static_cast<int>(EPhoto::Baseline))
    ->Arg(static_cast<int>(EPhoto::Progressive))
    ->Arg(static_cast<int>(EPhoto::ProgressiveWithoutThumbnail))
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

// The fewest and the most of the thumbnails still being made at the touches, "-" when none was.
std::string DescribeLoading(const std::vector<int>& loading)
{
    if (loading.empty()) {
        return "-";
    }
    const auto [fewest, most] = std::minmax_element(loading.begin(), loading.end());
    return std::to_string(*fewest) + " to " + std::to_string(*most) + " of " + std::to_string(kCopies);
}

// One reading of every route and of the decoding alone.
void PrintPeaks(const char* title, double SPeak::*reading)
{
    std::printf("%s\n", title);
    for (const EPhoto photo : kPhotos) {
        const double alone = Median(g_peaks[AloneName(photo)], reading);
        std::printf("  %s photo of %.1f MB; the decoding alone (libjpeg-turbo from the file at %d/8): %.2f\n",
                    NameOf(photo), static_cast<double>(WritePhoto(photo)) / (1024.0 * 1024.0), kShownScale,
                    alone);
        for (const EForm form : {EForm::PhotoUpload, EForm::DiaryWrite, EForm::BlogWrite}) {
            const double without = Median(g_peaks[BenchName(form, EPhoto::None)], reading);
            const double with = Median(g_peaks[BenchName(form, photo)], reading);
            std::printf("    %-12s without the photo %.2f, with it %.2f: the photo costs %.2f", NameOf(form),
                        without, with, with - without);
            if (alone > 0) {
                std::printf(", %.2f x the decoding alone", (with - without) / alone);
            }
            std::printf("; thumbnails still being made at the touch: %s\n",
                        DescribeLoading(g_loadingAtTap[BenchName(form, photo)]).c_str());
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithRatios(argc, argv, [](const CRatioReporter& reporter) {
        std::printf("Photos of %d x %d, peak over each route (median, MB):\n", kPhotoWidth, kPhotoHeight);
        PrintPeaks(
            "above the resident set at the start (misses what a route reused of the free memory kept):",
            &SPeak::aboveResident);
        PrintPeaks("above the live memory at the start (counts all the free memory kept, reused or not):",
                   &SPeak::aboveLive);
        for (const EPhoto photo : kPhotos) {
            for (const EForm form : {EForm::PhotoUpload, EForm::DiaryWrite, EForm::BlogWrite}) {
                reporter.PrintRatio(std::string("  ") + NameOf(form) + ", " + NameOf(photo) +
                                        ", time of the route with the photo / the decoding alone",
                                    BenchName(form, photo), AloneName(photo));
            }
        }
    });
}
