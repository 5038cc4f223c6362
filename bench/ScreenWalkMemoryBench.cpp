// The resident memory of the whole program (MobileOrivo, headless, a process of its own) while a
// member walks every screen twice: minji logs in on a fresh device against tools/devservice (a
// process of its own as well) and, from the news, goes through the news's tabs, her home page,
// guestbook and its writing form, her diary (a picture full screen, an entry's comments, the
// writing form), her album (a photo, its comments, full screen, the slideshow, the folders, the
// phone's photos, a preview, the upload form and its decorating), a friend's home page and contact
// screens, and a friend's blog (a menu's posts, a post and its comments with their writing form,
// the folders, the guestbook, the profile and contact form, the photos and a photo), back to the
// news; then she logs out, junho (a blog's owner) logs in and opens his blog's writing form and
// guestbook, logs out, and minji logs in again: the news just after a login, where the walk
// began. Then the same walk again. Nothing is written: every form is left with its back button.
//
// After each screen (shown, its calls answered and its pictures in) the script touches a file and
// waits for another; meanwhile this program reads the resident set (VmRSS) and its peak (VmHWM)
// from /proc/<pid>/status, and asks the allocator's figures of the program (mallinfo2, through
// the probe HeapProbe.c loaded into it): the live heap (bytes in use, arenas and blocks mapped on
// their own) and the free bytes the allocator keeps for reuse. Reported, as counters and as a
// table after the run: the resident set and the heap after each screen of both walks, the peak
// against the limit of 64 MB, and the growth of the second walk's end over the first's, of the
// resident set and of the live heap: the program runs with the C library's allocator as it comes,
// which keeps freed memory in its per-thread arenas for reuse, so the resident set may end a walk
// a little higher than the one before while the live heap does not (a leak would raise both).
//
// There is no peer: no other program walks these screens, and the figures that matter are set
// against the limit and against the first walk, not against a time. The time of a run (start,
// login, two walks, the close) is shown for what it is.
//
// The window's own cost: the same walk with the program in its SDL2 window, on a virtual X server
// the benchmark starts (Xvfb; without one, the window's walk is left out and said so), against
// the headless walk of the same run. Its resident set is read at the login form as well, before
// the login: the window's cost there (goal: within 20 MB of the headless program), and its peak
// through the walk beyond the headless walk's (goal: under 64 MB).
#include "support/LocalServiceHosts.h"
#include "support/VirtualDisplay.h"

#include "ChildProcess.h"
#include "RatioReporter.h"
#include "ServiceProcess.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr double kLimitMegabytes = 64;
// What the live heap at the second walk's end may lie above the first's and still count as no
// leak: caches of the program (the URL cache's statements, the glyph cache) settle a little.
constexpr double kLeakToleranceMegabytes = 0.5;
constexpr int kWalks = 2;
// What the program in its window may hold beyond the headless program: at the login form, and at
// the peak of the walk.
constexpr double kWindowAtLoginMegabytes = 20;
constexpr double kWindowOnTheWalkMegabytes = 64;

// How the program shows the device: headless, or in its window on the benchmark's X server.
enum class EShown
{
    Headless,
    Window,
};

// One screen of the walk: what the member does to reach it, and the page that shows then.
struct SScreenStep
{
    const char* name;
    const char* page;
    const char* actions; // script lines
};

// From the news just after a login back to the news just after a login. Pictures without a text
// are tapped by their ids ("1/2": the title bar's back button) or, where the ids repeat, at their
// place on the screen ("tap 425 87": the title bar's right button).
constexpr SScreenStep kWalk[] = {
    {"guestbook news", "CGuestbookNewsScreen", "tap-text 새방명록\n"},
    {"new comments", "CNewCommentsScreen", "tap-text 댓글\n"},
    {"friend updates", "CIeumUpdatesScreen", "tap-text 업뎃이음\n"},
    {"news", "CNotificationScreen", "tap-text 알림\n"},
    {"own home", "CHomeScreen", "tap-id 11/2\n"},
    {"guestbook", "CGuestbookScreen", "tap-text 방명록 (5/24)\n"},
    {"guestbook writing", "CTextInputScreen", "tap 425 87\n"},
    {"guestbook again", "CGuestbookScreen", "tap-id 3/2\n"},
    {"own home again", "CHomeScreen", "tap-id 1/2\n"},
    {"diary", "CDiaryListScreen", "tap-text 다이어리 (3/12)\n"},
    {"diary picture", "CPhotoViewerScreen", "tap-id 6/7/6/3\n"},
    {"diary again", "CDiaryListScreen", "tap-id 3/1\n"},
    {"diary entry", "CDiaryItemScreen", "tap-text 1\n"},
    {"diary from entry", "CDiaryListScreen", "tap-id 1/2\n"},
    {"diary writing", "CDiaryWriteScreen",
     "tap 425 87\nsettle\nexpect overlay yes\ntap-text 일반 다이어리\n"},
    {"diary from writing", "CDiaryListScreen", "tap-id 1/2\n"},
    {"own home from diary", "CHomeScreen", "tap-id 1/2\n"},
    {"album", "CAlbumListScreen", "tap-text 사진첩 (1/20)\n"},
    {"photo", "CPhotoItemScreen", "tap 85 260\n"},
    {"photo comments", "CPhotoCommentsScreen", "tap-id 5/7\n"},
    {"photo from comments", "CPhotoItemScreen", "tap-id 1/2\n"},
    {"photo full screen", "CPhotoViewerScreen", "tap-id 5/6\n"},
    {"photo from full screen", "CPhotoItemScreen", "tap-id 3/1\n"},
    {"slideshow", "CSlideshowScreen", "tap-id 9/2\n"},
    {"photo from slideshow", "CPhotoItemScreen", "tap-id 4/101\n"},
    {"album from photo", "CAlbumListScreen", "tap-id 1/2\n"},
    {"album folders", "CAlbumFolderScreen", "tap 300 161\n"},
    {"album folder", "CAlbumListScreen", "tap-text 일상\n"},
    {"phone's photos", "CPhotoPickerScreen", "tap 425 87\nsettle\ntap-text 폰앨범\n"},
    {"photo preview", "CPhotoPreviewScreen", "tap 395 190\n"},
    {"photo upload", "CPhotoUploadScreen", "tap 425 87\n"},
    {"photo decorating", "CPhotoDecorateScreen", "tap-id 2/200\n"},
    {"upload from decorating", "CPhotoUploadScreen", "tap-id 1/2\n"},
    {"album from upload", "CAlbumListScreen", "tap-id 1/2\nsettle\ntap-text 예\n"},
    {"own home from album", "CHomeScreen", "tap-id 1/2\n"},
    {"friends", "CIeumListScreen", "tap-id 4/3\n"},
    {"friend's home", "CHomeScreen", "tap-id 100/6\n"},
    {"friend's contact", "CContactFriendScreen", "tap-text 연락하기\n"},
    {"contact saving", "CSaveContactScreen", "tap-text 필로 콘택트에 추가하기\n"},
    {"contact again", "CContactFriendScreen", "tap-id 1/2\n"},
    {"friend's home again", "CHomeScreen", "tap-id 1/2\n"},
    {"friends again", "CIeumListScreen", "tap-id 1/2\n"},
    {"blog home", "CBlogHomeScreen", "tap-id 101/6\n"},
    {"blog posts", "CBlogPostListScreen", "tap-text 일상 이야기\n"},
    {"blog post", "CBlogPostScreen", "tap-text 간판도 없는 골목 안쪽의 노가리 집.\n"},
    {"post comments", "CBlogCommentsScreen", "tap-id 4/5/7\n"},
    {"comment writing", "CTextInputScreen", "tap 425 87\n"},
    {"post comments again", "CBlogCommentsScreen", "tap-id 3/2\n"},
    {"blog post again", "CBlogPostScreen", "tap-id 1/2\n"},
    {"blog posts again", "CBlogPostListScreen", "tap-id 1/2\n"},
    {"blog folders", "CBlogFolderScreen", "tap-id 9/10\n"}, // the folder box's arrow
    {"blog folder", "CBlogPostListScreen", "tap-text 주말\n"},
    {"blog home again", "CBlogHomeScreen", "tap-id 1/2\n"},
    {"blog guestbook", "CBlogGuestbookScreen", "tap-text 방명록\n"},
    {"blog home from guestbook", "CBlogHomeScreen", "tap-id 1/2\n"},
    {"blog profile", "CBlogProfileScreen", "tap-text 연락하기\n"},
    {"blog contact form", "CBlogContactFormScreen", "tap-text 필로 콘택트에 추가하기\n"},
    {"blog profile again", "CBlogProfileScreen", "tap-id 1/2\n"},
    {"blog home from profile", "CBlogHomeScreen", "tap-id 1/2\n"},
    {"blog photos", "CBlogThumbnailScreen", "tap-text 사진만보기\n"},
    {"blog photo", "CBlogPhotoViewerScreen", "tap-id 18/1\n"},
    {"blog photos again", "CBlogThumbnailScreen", "tap-id 1/2\n"},
    {"blog home from photos", "CBlogHomeScreen", "tap-id 1/2\n"},
    {"friends from blog", "CIeumListScreen", "tap-id 1/2\n"},
    {"news again", "CNotificationScreen", "tap-id 10/1\n"},
    // Logged out from the own home page's end, and in again as a blog's owner: the blog's writing
    // form opens only on the own blog. The login form keeps the last id: sixteen backspaces take it
    // away.
    {"own home to log out", "CHomeScreen", "tap-id 11/2\n"},
    {"login form", "CLoginScreen",
     "press 240 700\nmove 240 600\nmove 240 400\nmove 240 200\nrelease 240 200\nsettle\n"
     "tap-id 36\nsettle\ntap-text 예\n"},
    {"news of a blog's owner", "CNotificationScreen",
     "tap-id 7\ntype \b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\bjunho@orivo.test\ntap-id 8\ntype junho1234\ntap-id 3\n"},
    {"own blog home", "CBlogHomeScreen", "tap-id 11/2\n"},
    {"own blog posts", "CBlogPostListScreen", "tap-text 일상 이야기\n"},
    {"blog writing", "CBlogWriteScreen", "tap-id 1/3\n"},
    {"own blog posts again", "CBlogPostListScreen", "tap-id 1/2\n"},
    {"own blog home again", "CBlogHomeScreen", "tap-id 1/2\n"},
    {"own blog guestbook", "CBlogGuestbookScreen", "tap-text 방명록\n"},
    // The guestbook's menu tab, the menu's last entry (logout) and its question.
    {"login form again", "CLoginScreen", "tap-id 5/4\nsettle\ntap-id 1/8\nsettle\ntap-text 예\n"},
    {"news after the login", "CNotificationScreen",
     "tap-id 7\ntype \b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\bminji@orivo.test\ntap-id 8\ntype minji1234\ntap-id 3\n"},
};
constexpr int kScreens = static_cast<int>(std::size(kWalk));

// The login form filled and sent, the data-charge notice ticked and confirmed: the news.
constexpr char kLogIn[] = "expect screen CLoginScreen\n"
                          "tap-id 7\ntype minji@orivo.test\n"
                          "tap-id 8\ntype minji1234\n"
                          "tap-id 3\n"
                          "expect screen CDataChargePopup\n"
                          "tap-id 3\ntap-text 확인\n"
                          "expect screen CNotificationScreen\n"
                          "expect history 2\n";

// The resident set and its peak, in megabytes.
struct SResident
{
    double megabytes = 0;
    double peakMegabytes = 0;
    // The allocator's figures; below 0 when the probe did not answer.
    double heapInUseMegabytes = -1;
    double heapFreeMegabytes = -1;
};

// The readings of a run: the login form, the news after the login, then each screen of each walk.
struct SWalkReadings
{
    SResident loginForm;
    SResident start;
    std::vector<SResident> screens; // kWalks * kScreens
};
// Every run's readings, in order, headless and in the window.
std::vector<SWalkReadings> g_runs;
std::vector<SWalkReadings> g_windowRuns;
// The X server of the window's walks, when one started.
std::string g_displayName;

SResident ReadResident(pid_t process)
{
    SResident resident;
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    std::string word;
    while (status >> word) {
        if (word == "VmRSS:") {
            status >> resident.megabytes;
            resident.megabytes /= 1024;
        } else if (word == "VmHWM:") {
            status >> resident.peakMegabytes;
            resident.peakMegabytes /= 1024;
        }
    }
    return resident;
}

// The allocator's figures of the program, asked through the probe's pipes.
void ReadHeap(const std::string& probe, SResident& resident)
{
    const int ask = open((probe + ".ask").c_str(), O_WRONLY | O_NONBLOCK);
    if (ask < 0) {
        return;
    }
    const bool asked = write(ask, "?", 1) == 1;
    close(ask);
    if (!asked) {
        return;
    }
    std::ifstream tell(probe + ".tell");
    double inUse = 0;
    double mapped = 0;
    double free = 0;
    if (tell >> inUse >> mapped >> free) {
        const double megabyte = 1024.0 * 1024.0;
        resident.heapInUseMegabytes = (inUse + mapped) / megabyte;
        resident.heapFreeMegabytes = free / megabyte;
    }
}

// A fresh device (the resource file, the phone's camera folder, the service's hosts led to the
// service's port) and the walk's script, in a folder removed afterwards.
class CWalkFolder
{
public:
    explicit CWalkFolder(int servicePort)
    {
        m_path = child_process::MakeTemporaryFolder("orivo-screen-walk");
        const std::string device = DeviceRoot();
        std::filesystem::create_directories(device + "/My Storage/Program Files/Quenta");
        std::filesystem::copy_file(ORIVO_RESOURCE_FILE,
                                   device + "/My Storage/Program Files/Quenta/MobileOrivoIr");
        std::filesystem::copy(ORIVO_CAMERA_FOLDER, device + "/My Storage/DCIM",
                              std::filesystem::copy_options::recursive);
        std::filesystem::create_directories(device + "/.device");
        std::ofstream(device + "/.device/device.conf") << DescribeLocalServiceHostMap(servicePort);
        std::ofstream(Script(), std::ios::binary) << WriteScript();
        mkfifo((HeapProbe() + ".ask").c_str(), 0600);
        mkfifo((HeapProbe() + ".tell").c_str(), 0600);
    }
    ~CWalkFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    CWalkFolder(const CWalkFolder&) = delete;
    CWalkFolder& operator=(const CWalkFolder&) = delete;

    std::string DeviceRoot() const { return m_path + "/device"; }
    std::string Script() const { return m_path + "/walk.script"; }
    std::string Output() const { return m_path + "/program.out"; }
    // The base name of the heap probe's two pipes.
    std::string HeapProbe() const { return m_path + "/heap"; }
    // What the program wrote on its standard error (a failed line of the script says why).
    std::string ReadOutput() const
    {
        std::ifstream output(Output());
        return std::string(std::istreambuf_iterator<char>(output), std::istreambuf_iterator<char>());
    }
    // The file the script makes once it has reached the reading (0: the login form, 1: the news
    // after the login), and the one it waits for before it goes on.
    std::string Reached(int reading) const { return m_path + "/reached-" + std::to_string(reading); }
    std::string GoOn(int reading) const { return m_path + "/go-on-" + std::to_string(reading); }

private:
    // A screen is read once it shows, its calls are answered and its pictures are in.
    std::string ReadingLines(int reading) const
    {
        return "settle\nadvance 500\nexpect busy 0\nsettle\ntouch " + Reached(reading) + "\nwait-file " +
               GoOn(reading) + "\n";
    }

    std::string WriteScript() const
    {
        std::string script = "expect screen CLoginScreen\n" + ReadingLines(0) + kLogIn + ReadingLines(1);
        int reading = 1;
        for (int walk = 0; walk < kWalks; ++walk) {
            for (const SScreenStep& step : kWalk) {
                script += step.actions + std::string("settle\nexpect screen ") + step.page + "\n" +
                          ReadingLines(++reading);
            }
            // Each walk ends on the news just after a login, where it began: the login form and the
            // start screen under it.
            script += "expect history 2\n";
        }
        return script + "done\n";
    }

    std::string m_path;
};

// The program on the walk: started, each reading taken when the script reaches it, run to its
// end. False, with the reason, when it did not get through.
bool RunWalk(const CWalkFolder& folder, EShown shown, SWalkReadings& readings, std::string& failure)
{
    const int output = open(folder.Output().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The probe and the X server go into the program alone, through its environment.
    setenv("ORIVO_HEAP_PROBE", folder.HeapProbe().c_str(), 1);
    setenv("LD_PRELOAD", ORIVO_HEAP_PROBE_LIBRARY, 1);
    std::vector<std::string> arguments{ORIVO_PROGRAM, "--device-root", folder.DeviceRoot(), "--script",
                                       folder.Script()};
    if (shown == EShown::Headless) {
        arguments.emplace_back("--headless");
    } else {
        setenv("DISPLAY", g_displayName.c_str(), 1);
    }
    const pid_t process = child_process::Spawn(arguments, output);
    unsetenv("DISPLAY");
    unsetenv("LD_PRELOAD");
    unsetenv("ORIVO_HEAP_PROBE");
    if (output >= 0) {
        close(output);
    }
    if (process < 0) {
        failure = "the program could not be started";
        return false;
    }
    int status = 0;
    bool ended = false;
    const int total = 2 + kWalks * kScreens;
    for (int reading = 0; reading < total && !ended; ++reading) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        while (!std::filesystem::exists(folder.Reached(reading))) {
            if (waitpid(process, &status, WNOHANG) == process) {
                ended = true;
                break;
            }
            if (std::chrono::steady_clock::now() > giveUp) {
                kill(process, SIGKILL);
                waitpid(process, &status, 0);
                failure = "the walk stopped before reading " + std::to_string(reading);
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (ended) {
            failure =
                "the program ended before reading " + std::to_string(reading) + ": " + folder.ReadOutput();
            break;
        }
        SResident resident = ReadResident(process);
        ReadHeap(folder.HeapProbe(), resident);
        (reading == 0   ? readings.loginForm
         : reading == 1 ? readings.start
                        : readings.screens.emplace_back()) = resident;
        std::ofstream(folder.GoOn(reading)).flush();
    }
    if (!ended) {
        waitpid(process, &status, 0);
    }
    if (failure.empty() && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
        failure = "the program did not end well after the walk: " + folder.ReadOutput();
    }
    // Every figure counted must have been read: the resident set, and the allocator's through the probe.
    const auto isUnread = [](const SResident& resident) {
        return resident.megabytes <= 0 || resident.heapInUseMegabytes < 0 || resident.heapFreeMegabytes < 0;
    };
    if (failure.empty() && (isUnread(readings.loginForm) || isUnread(readings.start) ||
                            readings.screens.size() != static_cast<std::size_t>(kWalks * kScreens) ||
                            std::any_of(readings.screens.begin(), readings.screens.end(), isUnread))) {
        failure = "a reading of the program's resident set or of its allocator did not come";
    }
    return failure.empty();
}

const SResident& WalkEnd(const SWalkReadings& readings, int walk)
{
    return readings.screens[static_cast<std::size_t>((walk + 1) * kScreens - 1)];
}

// The peak of the run and the growth of the second walk's end over the first's, in megabytes.
double PeakOf(const SWalkReadings& readings)
{
    return readings.screens.back().peakMegabytes;
}
double GrowthOf(const SWalkReadings& readings)
{
    return WalkEnd(readings, 1).megabytes - WalkEnd(readings, 0).megabytes;
}
// The same for the live heap and for the free memory the allocator keeps.
double HeapGrowthOf(const SWalkReadings& readings)
{
    return WalkEnd(readings, 1).heapInUseMegabytes - WalkEnd(readings, 0).heapInUseMegabytes;
}
double KeptGrowthOf(const SWalkReadings& readings)
{
    return WalkEnd(readings, 1).heapFreeMegabytes - WalkEnd(readings, 0).heapFreeMegabytes;
}

void WalkEveryScreenTwice(benchmark::State& state, EShown shown)
{
    std::vector<SWalkReadings>& runs = shown == EShown::Headless ? g_runs : g_windowRuns;
    CServiceProcess service;
    if (service.GetPort() <= 0) {
        state.SkipWithError("the service did not come up");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh device each run; the service keeps nothing of a walk, which writes nothing.
        CWalkFolder folder(service.GetPort());
        SWalkReadings readings;
        std::string failure;
        state.ResumeTiming();
        if (!RunWalk(folder, shown, readings, failure)) {
            state.SkipWithError(failure.c_str());
            return;
        }
        runs.push_back(std::move(readings));
    }
    const SWalkReadings& last = runs.back();
    char name[64];
    for (int walk = 0; walk < kWalks; ++walk) {
        for (int screen = 0; screen < kScreens; ++screen) {
            std::snprintf(name, sizeof name, "MB_w%d_%02d", walk + 1, screen + 1);
            state.counters[name] = last.screens[static_cast<std::size_t>(walk * kScreens + screen)].megabytes;
        }
    }
    state.counters["MB_login_form"] = last.loginForm.megabytes;
    state.counters["MB_after_login"] = last.start.megabytes;
    state.counters["MB_peak"] = PeakOf(last);
    if (shown == EShown::Headless) {
        state.counters["MB_limit"] = kLimitMegabytes;
        state.counters["under_limit"] = PeakOf(last) < kLimitMegabytes ? 1 : 0;
    }
    state.counters["MB_growth_walk2_end_over_walk1_end"] = GrowthOf(last);
    state.counters["no_leak"] = HeapGrowthOf(last) <= kLeakToleranceMegabytes ? 1 : 0;
    state.counters["MB_heap_growth_walk2_end_over_walk1_end"] = HeapGrowthOf(last);
    state.counters["MB_kept_free_growth_walk2_end_over_walk1_end"] = KeptGrowthOf(last);
}
BENCHMARK_CAPTURE(WalkEveryScreenTwice, Headless, EShown::Headless)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The summary of one variant's runs: the peaks and the second walk's growth.
// The phone's limit holds for the program as the phone runs it (headless); the window's walk is
// set against the headless walk instead (PrintWindowCost).
void PrintVerdict(const char* variant, const std::vector<SWalkReadings>& runs, EShown shown)
{
    if (runs.empty()) {
        return;
    }
    std::vector<double> peaks;
    std::vector<double> growths;
    std::vector<double> heapGrowths;
    std::vector<double> keptGrowths;
    for (const SWalkReadings& run : runs) {
        peaks.push_back(PeakOf(run));
        growths.push_back(GrowthOf(run));
        heapGrowths.push_back(HeapGrowthOf(run));
        keptGrowths.push_back(KeptGrowthOf(run));
    }
    std::sort(peaks.begin(), peaks.end());
    std::sort(growths.begin(), growths.end());
    std::sort(heapGrowths.begin(), heapGrowths.end());
    std::sort(keptGrowths.begin(), keptGrowths.end());
    const double growth = growths[growths.size() / 2];
    const double heapGrowth = heapGrowths[heapGrowths.size() / 2];
    std::printf("%s, %zu runs: peak resident set %.1f to %.1f MB", variant, runs.size(), peaks.front(),
                peaks.back());
    if (shown == EShown::Headless) {
        std::printf(", %s the limit of %.0f MB", peaks.back() < kLimitMegabytes ? "under" : "OVER",
                    kLimitMegabytes);
    }
    std::printf("; the second walk ends %+.2f MB (median; %+.2f to %+.2f) from where the first ended.\n",
                growth, growths.front(), growths.back());
    std::printf("  Of that: the live heap %+.2f MB (median; %+.2f to %+.2f): %s (at most %.1f MB); the free "
                "memory the allocator keeps for reuse %+.2f MB (median; %+.2f to %+.2f).\n",
                heapGrowth, heapGrowths.front(), heapGrowths.back(),
                heapGrowth <= kLeakToleranceMegabytes ? "no leak" : "LEAK", kLeakToleranceMegabytes,
                keptGrowths[keptGrowths.size() / 2], keptGrowths.front(), keptGrowths.back());
}

// The median of a figure over runs.
template <typename Figure>
double MedianOf(const std::vector<SWalkReadings>& runs, Figure figure)
{
    std::vector<double> values;
    for (const SWalkReadings& run : runs) {
        values.push_back(figure(run));
    }
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// What the window holds beyond the headless program, at the login form and at the walk's peak.
void PrintWindowCost()
{
    if (g_displayName.empty()) {
        std::printf("The window's walk: left out, no virtual X server (Xvfb) could be started.\n");
        return;
    }
    if (g_runs.empty() || g_windowRuns.empty()) {
        return;
    }
    const auto atLogin = [](const SWalkReadings& run) { return run.loginForm.megabytes; };
    const double windowAtLogin = MedianOf(g_windowRuns, atLogin);
    const double headlessAtLogin = MedianOf(g_runs, atLogin);
    const double windowPeak = MedianOf(g_windowRuns, PeakOf);
    const double headlessPeak = MedianOf(g_runs, PeakOf);
    std::printf("The window's own cost (medians of %zu runs in the window, %zu headless):\n",
                g_windowRuns.size(), g_runs.size());
    std::printf("  at the login form: %.1f MB in the window, %.1f MB headless: %+.1f MB, %s %.0f MB (ratio "
                "%.2f)\n",
                windowAtLogin, headlessAtLogin, windowAtLogin - headlessAtLogin,
                windowAtLogin - headlessAtLogin <= kWindowAtLoginMegabytes ? "within" : "OVER",
                kWindowAtLoginMegabytes, windowAtLogin / headlessAtLogin);
    std::printf("  the walk's peak: %.1f MB in the window, %.1f MB headless: %+.1f MB, %s %.0f MB (ratio "
                "%.2f)\n",
                windowPeak, headlessPeak, windowPeak - headlessPeak,
                windowPeak - headlessPeak < kWindowOnTheWalkMegabytes ? "under" : "OVER",
                kWindowOnTheWalkMegabytes, windowPeak / headlessPeak);
    PrintVerdict("The walk in the window", g_windowRuns, EShown::Window);
}

void PrintReadings()
{
    const std::vector<SWalkReadings>& runs = g_runs;
    if (runs.empty()) {
        return;
    }
    const SWalkReadings& last = runs.back();
    std::printf("Resident set, live heap and free memory kept by the allocator after each screen (MB; the "
                "last headless run):\n"
                "  %-3s %-26s %-24s %23s %23s\n"
                "  %-3s %-26s %-24s %7s %7s %7s %7s %7s %7s\n",
                "", "", "", "walk 1", "walk 2", "", "screen", "page", "rss", "heap", "kept", "rss", "heap",
                "kept");
    std::printf("  %-3s %-26s %-24s %7.1f %7.1f %7.1f\n", "0", "news after the login", "CNotificationScreen",
                last.start.megabytes, last.start.heapInUseMegabytes, last.start.heapFreeMegabytes);
    for (int screen = 0; screen < kScreens; ++screen) {
        const SResident& first = last.screens[static_cast<std::size_t>(screen)];
        const SResident& second = last.screens[static_cast<std::size_t>(kScreens + screen)];
        std::printf("  %-3d %-26s %-24s %7.1f %7.1f %7.1f %7.1f %7.1f %7.1f\n", screen + 1,
                    kWalk[screen].name, kWalk[screen].page, first.megabytes, first.heapInUseMegabytes,
                    first.heapFreeMegabytes, second.megabytes, second.heapInUseMegabytes,
                    second.heapFreeMegabytes);
    }
    PrintVerdict("The walk", runs, EShown::Headless);
    PrintWindowCost();
}

} // namespace

int main(int argc, char** argv)
{
    // The window's walk runs where a virtual X server starts; the headless one everywhere.
    std::unique_ptr<CVirtualDisplay> display;
    if (CVirtualDisplay::IsInstalled()) {
        display = std::make_unique<CVirtualDisplay>();
        g_displayName = display->GetName();
    }
    if (!g_displayName.empty()) {
        benchmark::RegisterBenchmark("WalkEveryScreenTwice/Window", &WalkEveryScreenTwice, EShown::Window)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    // No peer of the walk, so no ratio of times: the readings are the report.
    return RunBenchmarksWithRatios(argc, argv, [](const CRatioReporter&) { PrintReadings(); });
}
