#include "screens/ScreenTest.h"
#include "screens/BusyRequestManager.h"
#include "screens/common/AnswerHandling.h"
#include "screens/common/AnswerPolicy.h"
#include "ui/ScreenHost.h"
#include "ui/WebImageCell.h"
#include "ui/WebImageGrid.h"

#include "shell/BusyIndicator.h"
#include "shell/DiaryPhotoRow.h"
#include "shell/ImageResourceStore.h"
#include "shell/ProgramFolder.h"
#include "shell/SettingsStore.h"
#include "ui/BlogMenuButton.h"
#include "ui/Container.h"
#include "ui/EditField.h"
#include "ui/FontTable.h"
#include "ui/HomeMenuButton.h"
#include "ui/Image.h"
#include "ui/ImageButton.h"
#include "ui/ImageCheckBox.h"
#include "ui/ImageSource.h"
#include "ui/Label.h"
#include "ui/Page.h"
#include "ui/RowList.h"
#include "ui/ScrollView.h"
#include "ui/TextButton.h"

#include "service/api/RequestManager.h"
#include "service/http/HttpClient.h"
#include "service/http/ServiceHosts.h"

#include "platform/Clock.h"
#include "platform/DebugOutput.h"
#include "platform/HostRoutes.h"
#include "platform/Messages.h"
#include "platform/SqliteVfs.h"
#include "platform/Utf8.h"
#include "platform/Winsock.h"

#include "DevServiceFixture.h"
#include "FaultPlan.h"
#include "RawHttp.h"

#include "support/LocalServiceHosts.h"
#include "support/Patience.h"

#include <cxxabi.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <typeinfo>

// The build folder's screenshot folder (support/TestPaths.h, whose resource path this test program
// gets from its own definition).
extern const char* const kOrivoScreenshotDir;

namespace {

constexpr char kProgramFolderPath[] = "My Storage/Program Files/Quenta";
constexpr char kServiceDay[] = "2024-03-15";
constexpr char kResourceFileName[] = "MobileOrivoIr";
constexpr char kResourcePhonePath[] = "\\My Storage\\Program Files\\Quenta\\MobileOrivoIr";

std::string ClassName(const CControl* control)
{
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(*control).name(), nullptr, nullptr, &status);
    std::string described = status == 0 && name != nullptr ? name : typeid(*control).name();
    std::free(name);
    return described;
}

// The image id of a picture the image resource store handed out, 0 for none.
int FindImageId(const CImage* image)
{
    const int id = image != nullptr ? CImageResourceStore::GetInstance()->FindImageId(image) : -1;
    return id < 0 ? 0 : id;
}

const CImage* GetControlImage(CControl* control)
{
    if (auto* label = dynamic_cast<CLabel*>(control)) {
        return label->m_image;
    }
    if (auto* box = dynamic_cast<CImageCheckBox*>(control)) {
        return box->IsChecked() ? box->m_checkedImage : box->m_uncheckedImage;
    }
    if (auto* button = dynamic_cast<CImageButton*>(control)) {
        return button->m_normalImage;
    }
    return nullptr;
}

// The service fixture's login through the program's own client (never instantiated).
struct CServiceLogin : CDevServiceFixture
{
    using CDevServiceFixture::Login;
    using CDevServiceFixture::Send;
};

constexpr int kFirstAutoId = 10000;

} // namespace

CScreenTest::CScreenTest() = default;

CScreenTest::~CScreenTest() = default;

void CScreenTest::SetUp()
{
    m_root.MakeHostFolder(kProgramFolderPath);
    // The database library opens phone paths below the test's own device (the phone's contacts
    // and the URL cache live there), so the resource file is put there too and opened by phone
    // path: several cases share a process, and the registration holds for all of them.
    ASSERT_TRUE(platform::RegisterPhoneSqliteVfs());
    std::filesystem::copy_file(ORIVO_RESOURCE_FILE,
                               m_root.HostPath(std::string(kProgramFolderPath) + "/" + kResourceFileName));
    ASSERT_TRUE(CImageResourceStore::GetInstance()->Open(kResourcePhonePath));
    WSADATA data;
    ASSERT_EQ(0, WSAStartup(MAKEWORD(2, 2), &data));
    m_dataFolder = m_root.HostPath("devservice");
    std::filesystem::create_directories(m_dataFolder);
    devservice::ServiceOptions options;
    options.port = 0;
    options.dataFolder = m_dataFolder;
    options.today = kServiceDay;
    options.log = false;
    m_server = std::make_unique<devservice::CServiceServer>(options);
    std::string error;
    ASSERT_TRUE(m_server->Start(error)) << error;
    ASSERT_TRUE(RouteLocalServiceHosts(m_server->GetPort()));
}

void CScreenTest::TearDown()
{
    // Nothing of a call may outlive the test: its worker ends before the screens go.
    CRequestManager::GetInstance()->Cancel();
    Manager().Shutdown();
    // The manager outlives the test: a home factory a start screen installed would otherwise
    // answer a later test's going back past its history.
    Manager().SetHomeFactory(nullptr, nullptr);
    ExpectEveryResultTaken();
    StopService();
    platform::ClearHostRoutes();
    ResetServiceHostSettings();
    WSACleanup();
    CSettingsStore::DeleteInstance();
    CImageResourceStore::DeleteInstance();
}

void CScreenTest::ExpectEveryResultTaken()
{
    // A result no screen took is written on the debug output (screens/common/ScreenResults.h).
    std::string debugOutput = m_root.ReadHostFile(std::string(".device/") + platform::kDebugOutputFileName);
    if (!m_resultNotTakenOnPurpose.empty()) {
        const std::string line = "result not taken: " + m_resultNotTakenOnPurpose;
        const std::size_t found = debugOutput.find(line);
        ASSERT_NE(found, std::string::npos) << "no line \"" << line << "\" in " << debugOutput;
        debugOutput.erase(found, line.size());
    }
    EXPECT_EQ(debugOutput.find("result not taken:"), std::string::npos) << debugOutput;
}

void CScreenTest::AddFault(const std::string& form)
{
    devservice::Fault fault;
    std::string error;
    ASSERT_TRUE(devservice::CFaultPlan::ReadFault(form, fault, error)) << error;
    m_server->GetFaults().Add(fault);
}

void CScreenTest::StopService()
{
    if (m_server) {
        m_server->Stop();
    }
}

std::vector<devservice::CServiceServer::ReceivedCall> CScreenTest::ReceivedCallRecords() const
{
    return m_server ? m_server->GetReceivedCalls() : std::vector<devservice::CServiceServer::ReceivedCall>{};
}

std::string CScreenTest::AskAdmin(const std::string& method, const std::string& path, const std::string& form)
{
    const std::string port = std::to_string(m_server->GetPort());
    CRawConnection connection(m_server->GetPort());
    const std::string answer =
        connection.Exchange(method + " /__admin/" + path + " HTTP/1.1\r\nHost: 127.0.0.1:" + port +
                            "\r\nContent-Length: " + std::to_string(form.size()) + "\r\n\r\n" + form);
    return GetRawStatus(answer) == 200 ? GetRawBody(answer) : std::string();
}

std::vector<std::string> CScreenTest::ReceivedCalls() const
{
    std::vector<std::string> calls;
    for (const auto& call : ReceivedCallRecords()) {
        calls.push_back(call.method + " " + call.path);
    }
    return calls;
}

CControl* CScreenTest::FindControl(const std::function<bool(CControl*)>& match, CControl* within)
{
    // Breadth first: a page's own controls come before those inside its bars and panels.
    std::vector<CControl*> level{within != nullptr ? within : TopPage()};
    while (!level.empty()) {
        std::vector<CControl*> next;
        for (CControl* control : level) {
            auto* container = dynamic_cast<CContainer*>(control);
            if (container == nullptr) {
                continue;
            }
            const CControlPointerList& children = container->GetChildren();
            for (POSITION at = children.GetHeadPosition(); at != nullptr;) {
                CControl* child = children.GetNext(at);
                if (match(child)) {
                    return child;
                }
                next.push_back(child);
            }
        }
        level = std::move(next);
    }
    return nullptr;
}

CControl* CScreenTest::FindById(int id, CControl* within)
{
    return FindControl([id](CControl* control) { return control->m_id == id; }, within);
}

std::u16string CScreenTest::GetControlText(CControl* control)
{
    if (auto* menuButton = dynamic_cast<CHomeMenuButton*>(control)) {
        return menuButton->GetCaption().Str();
    }
    if (auto* blogButton = dynamic_cast<CBlogMenuButton*>(control)) {
        return blogButton->GetCaption().Str();
    }
    if (auto* button = dynamic_cast<CTextButton*>(control)) {
        return button->m_caption.Str();
    }
    if (auto* label = dynamic_cast<CLabel*>(control)) {
        return label->m_text.Str();
    }
    if (auto* field = dynamic_cast<CEditField*>(control)) {
        return field->GetText().Str();
    }
    return {};
}

CControl* CScreenTest::FindByText(const std::u16string& text, CControl* within)
{
    return FindControl([&text](CControl* control) { return GetControlText(control) == text; }, within);
}

std::vector<SControlRow> CScreenTest::DumpChildren(CControl* control)
{
    std::vector<SControlRow> rows;
    auto* container = dynamic_cast<CContainer*>(control);
    if (container == nullptr) {
        return rows;
    }
    const CControlPointerList& children = container->GetChildren();
    for (POSITION at = children.GetHeadPosition(); at != nullptr;) {
        CControl* child = children.GetNext(at);
        rows.push_back(SControlRow{ClassName(child), child->m_id, child->m_rect,
                                   platform::utf8::FromWideLossy(GetControlText(child)),
                                   FindImageId(GetControlImage(child))});
    }
    return rows;
}

void CScreenTest::TapAt(int x, int y)
{
    m_driver.Tap(x, y + kStatusBarHeight);
    Pump();
}

void CScreenTest::TapInScrollView(CScrollView* view, CControl* control)
{
    ASSERT_NE(view, nullptr);
    ASSERT_NE(control, nullptr);
    int top = 0;
    for (CControl* at = control; at != nullptr && at != view->m_content; at = at->m_parent) {
        top += at->m_rect.top;
    }
    view->m_offset = std::min(top, view->GetLastPosition());
    view->Invalidate();
    Pump();
    Tap(control);
}

void CScreenTest::DragAt(CScrollView* view, POINT from, const SPenDrag& drag)
{
    ASSERT_NE(view, nullptr);
    const int x = from.x;
    const int y = from.y + kStatusBarHeight;
    m_driver.PenDown(x, y);
    Pump();
    if (drag.restAfterPress > 0) {
        AdvanceClock(drag.restAfterPress);
    }
    for (int i = 1; i <= drag.moves; ++i) {
        AdvanceClock(40);
        m_driver.PenMove(x, y + drag.step * i);
        Pump();
    }
    if (drag.restBeforeLift > 0) {
        AdvanceClock(drag.restBeforeLift);
    }
    m_driver.PenUp(x, y + drag.step * drag.moves);
    Pump();
    for (int frame = 0; frame < 600 && view->GetScrollState() != SCROLL_IDLE; ++frame) {
        AdvanceClock(16);
    }
}

void CScreenTest::FlickAt(CScrollView* view, POINT from, int step, int moves)
{
    DragAt(view, from, SPenDrag{step, moves, 0, 100});
}

void CScreenTest::Tap(CControl* control)
{
    ASSERT_NE(control, nullptr);
    // As a member would: once the program takes the pen again (it drops the pen while it is busy
    // or a screen change is under way; pictures still arriving keep it busy for a while).
    WaitFor([this] { return !GetScreenHost()->IsBusy() && Manager().IsIdle(); });
    RECT rect{};
    control->GetScreenRect(&rect);
    TapAt((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
}

void CScreenTest::Type(const std::u16string& text)
{
    m_driver.TypeText(text);
    Pump();
}

bool CScreenTest::WaitUntilNoAnswerHoldsTheClock()
{
    // Only the answers the service holds back may run out, never one it is still working on: the
    // count of held answers stands for the exchanges waiting for them. Each of those exchanges waits
    // on the clock already, and no thread the clock has woken is still to run: on a loaded machine a
    // late thread sees its time-out when it comes, not the clock long past it.
    return WaitUntil([this] {
        const int held = m_clockRunsOverHeldAnswers ? m_server->GetHeldAnswerCount() : 0;
        const int exchanges = CHttpClient::GetExchangesUnderWay();
        return exchanges <= held && platform::GetTimedWaitCount() >= static_cast<std::size_t>(exchanges) &&
               platform::GetOverdueWaitCount() == 0;
    });
}

void CScreenTest::AdvanceClock(DWORD milliseconds)
{
    EXPECT_TRUE(WaitUntilNoAnswerHoldsTheClock())
        << "an answer never came: a test whose clock runs while the service holds an answer back "
           "turns RunClockOverHeldAnswers on";
    m_driver.AdvanceClock(milliseconds);
    Pump();
}

bool CScreenTest::WaitFor(const std::function<bool()>& condition)
{
    return m_driver.PumpUntil(condition, kPatienceMilliseconds);
}

bool CScreenTest::WaitForRequests()
{
    // The manager is idle once the callback has run; the hand-over it posted is then queued. The
    // hand-over may start the next call (the upload's, the post naming the photos): the calls are
    // over only when, their hand-overs delivered, none runs. On a busy machine the worker can post
    // the hand-over and go idle between the pump's delivery and its look at the manager.
    while (WaitFor([] { return !CRequestManager::GetInstance()->IsBusy(); })) {
        Pump();
        if (!CRequestManager::GetInstance()->IsBusy()) {
            return true;
        }
    }
    return false;
}

namespace {

// Whether a picture cell with an address (or a diary entry's picture) is still on its way in or
// below the control: inside a scroll view's content and among a grid's cells too, which are not
// among the children.
bool HoldsLoadingPicture(CControl* control)
{
    if (const auto* cell = dynamic_cast<CWebImageCell*>(control)) {
        return !cell->GetUrl().IsEmpty() && cell->GetLoadState() != WEB_IMAGE_DONE;
    }
    if (const auto* content = dynamic_cast<CDiaryPhotoRow*>(control)) {
        return !content->IsDone();
    }
    if (const auto* grid = dynamic_cast<CWebImageGrid*>(control)) {
        for (int i = 0; i < grid->GetCellCount(); ++i) {
            if (HoldsLoadingPicture(grid->GetCell(i))) {
                return true;
            }
        }
    }
    if (const auto* view = dynamic_cast<CScrollView*>(control)) {
        return HoldsLoadingPicture(view->m_content);
    }
    if (auto* container = dynamic_cast<CContainer*>(control)) {
        const CControlPointerList& children = container->GetChildren();
        for (POSITION at = children.GetHeadPosition(); at != nullptr;) {
            if (HoldsLoadingPicture(children.GetNext(at))) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

bool CScreenTest::WaitForPictures(const std::function<CControl*()>& within)
{
    const auto loading = [&] {
        CControl* area = within();
        return HoldsLoadingPicture(area != nullptr ? area : TopPage());
    };
    return WaitFor([&] {
        AdvanceClock(50);
        return !loading() && !GetScreenHost()->IsBusy();
    });
}

void CScreenTest::Screenshot(const std::string& name)
{
    const std::filesystem::path folder = std::filesystem::path(kOrivoScreenshotDir) / "screens";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(m_driver.SaveScreen((folder / (name + ".png")).string()));
}

void CScreenTest::ExpectRefusedWhileBusy(const std::function<void()>& action,
                                         const std::function<std::size_t()>& countCalls,
                                         const std::string& screenshot)
{
    CPage* const shown = TopPage();
    ASSERT_NE(shown, nullptr);
    const std::size_t calls = countCalls();
    CBusyRequestManager busy;
    ASSERT_TRUE(busy.Hold());
    CBusyRequestManager::RunWhileClockRuns(action);
    Pump();
    EXPECT_TRUE(Manager().IsIdle());
    EXPECT_EQ(BoxText(), kServiceUnavailableText);
    Screenshot(screenshot);
    Tap(FindByText(u"확인"));
    EXPECT_EQ(TopPage(), shown);
    EXPECT_EQ(countCalls(), calls);
    ASSERT_TRUE(busy.Release());
}

void CScreenTest::LogInAs(const SMember& member)
{
    const CString key = CServiceLogin::Login(member.login, member.password);
    ASSERT_FALSE(key.IsEmpty());
    CSettingsStore* settings = CSettingsStore::GetInstance();
    settings->SetValue(u"AuthorityKeyOrivo", key);
    settings->SetValue(u"TidOrivoMe", member.id);
    settings->SetValue(u"TidBlogMe", member.blogMain);
}

CString CScreenTest::KeyOf(const SMember& member)
{
    return CServiceLogin::Login(member.login, member.password);
}

bool CScreenTest::Exchange(CApiRequest& request)
{
    return CServiceLogin::Send(request);
}

bool CScreenTest::OpenAndSettle(CPage* screen, CNavArg* argument, EOpen how)
{
    if (how == EOpen::Alone) {
        Manager().OpenScreenClearHistory(screen, argument);
    } else {
        Manager().OpenScreen(screen, argument);
    }
    return WaitForRequests() && WaitForPictures() && Manager().IsIdle();
}

bool CScreenTest::IsScreenOfClass(CPage* page, const char16_t* className)
{
    if (page == nullptr) {
        return false;
    }
    return ClassName(page) == platform::utf8::FromWideLossy(className);
}

bool CScreenTest::WaitForScreen(const char16_t* className)
{
    if (WaitFor([this, className] { return Manager().IsIdle() && IsScreenOfClass(TopPage(), className); })) {
        return true;
    }
    // What stood instead, for the failure's reader.
    std::fprintf(stderr, "waiting for %s: the top page is %s, %s\n",
                 platform::utf8::FromWideLossy(className).c_str(),
                 TopPage() != nullptr ? ClassName(TopPage()).c_str() : "none",
                 Manager().IsIdle() ? "nothing pending" : "a transition pending");
    return false;
}

namespace {

constexpr std::size_t kLongDescriptionLength = 2000;

// The description made as long as a service may send, beginning as it did (a screen may choose
// its text by how the description begins).
std::string LengthenDescription(const std::string& description)
{
    std::string text = description;
    std::size_t length = platform::utf8::ToWideLossy(text).size();
    const std::string filler = "점검 중입니다!"; // eight characters
    while (length + 8 <= kLongDescriptionLength) {
        text += filler;
        length += 8;
    }
    for (; length < kLongDescriptionLength; ++length) {
        text += "!";
    }
    return text;
}

} // namespace

void CScreenTest::ConfirmDeletion(CControl* deleteButton, const char16_t* boxText)
{
    Tap(deleteButton);
    Tap(FindByText(u"예"));
    ASSERT_TRUE(WaitForRequests());
    if (boxText != nullptr) {
        ASSERT_TRUE(WaitFor([this] { return Box() != nullptr; }));
        EXPECT_EQ(BoxText(), boxText);
        Tap(FindByText(u"확인"));
    }
}

void CScreenTest::ExpectSentAgainAfterRefusal(const SRefusedForm& row)
{
    SCOPED_TRACE(row.name);
    // The writing form's done button, and a text that reads the same in every form.
    constexpr int kDoneX = 425;
    constexpr int kDoneY = 35;
    const std::u16string text = u"거절된 뒤 다시 보낸 글";
    row.open();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(WaitForScreen(u"CTextInputScreen"));
    CPage* const form = TopPage();
    Type(text);
    const std::size_t before = ReceivedCallRecords().size();
    for (int refused = 0; refused < 2; ++refused) {
        AddFault("kind=refuse&status=" + std::to_string(row.status) +
                 "&description=잠시 후 다시 보내 주세요&count=1&method=POST&path=" + row.path);
        TapAt(kDoneX, kDoneY);
        ASSERT_TRUE(WaitForRequests());
        ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && Box() != nullptr; })) << TopPageName();
        Tap(FindByText(u"확인"));
        ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && Box() == nullptr; }));
        ASSERT_EQ(TopPage(), form) << "the refused form left: " << TopPageName();
    }
    TapAt(kDoneX, kDoneY);
    ASSERT_TRUE(WaitForRequests());
    ASSERT_TRUE(WaitFor([this, form, &row] {
        AdvanceClock(20);
        return Manager().IsIdle() && TopPage() != form && row.taken();
    })) << TopPageName();
    // The text went out three times, the same each time: refused twice, then taken.
    std::vector<int> statuses;
    const std::string sent = platform::utf8::FromWideLossy(text);
    const std::vector<devservice::CServiceServer::ReceivedCall> calls = ReceivedCallRecords();
    for (std::size_t i = before; i < calls.size(); ++i) {
        if (calls[i].method == "POST" && calls[i].path.rfind("/" + row.path, 0) == 0) {
            statuses.push_back(calls[i].status);
            EXPECT_NE(calls[i].bodyStart.find(sent), std::string::npos) << calls[i].bodyStart;
        }
    }
    ASSERT_EQ(statuses.size(), 3U);
    EXPECT_EQ(statuses[0], row.status);
    EXPECT_EQ(statuses[1], row.status);
    EXPECT_EQ(statuses[2] / 100, 2) << statuses[2];
}

void CScreenTest::ExpectFailure(const SFailureRow& row, const std::function<void()>& action)
{
    CPage* const before = TopPage();
    m_failureRuns = 1;
    ExpectFailureOnce(row, action);
    devservice::Fault fault;
    std::string error;
    if (HasFatalFailure() || row.text == nullptr || TopPage() != before || row.fault[0] == 0 ||
        std::string(row.fault) == kServiceDown ||
        !devservice::CFaultPlan::ReadFault(row.fault, fault, error) ||
        fault.kind != devservice::FaultKind::Refuse || fault.description.empty()) {
        return;
    }
    // The same refusal telling 2,000 characters, where the box shows the description.
    const std::u16string shortText = platform::utf8::ToWideLossy(fault.description);
    std::u16string text = row.text;
    const std::size_t at = text.find(shortText);
    if (at == std::u16string::npos) {
        return;
    }
    fault.description = LengthenDescription(fault.description);
    text.replace(at, shortText.size(), platform::utf8::ToWideLossy(fault.description));
    const std::string form = devservice::CFaultPlan::Describe(fault);
    const std::string name = std::string(row.name) + "-2000-characters";
    SFailureRow longRow = row;
    longRow.name = name.c_str();
    longRow.fault = form.c_str();
    longRow.text = text.c_str();
    // In place of the short one while it stands, and the fault plan as it was afterwards.
    devservice::CFaultPlan& plan = m_server->GetFaults();
    const std::vector<devservice::Fault> standing = plan.GetFaults();
    plan.Clear();
    m_failureRuns = 2;
    ExpectFailureOnce(longRow, action);
    plan.Clear();
    for (const devservice::Fault& kept : standing) {
        plan.Add(kept);
    }
}

void CScreenTest::ExpectBoxWithinTheScreen(const char* rowName)
{
    constexpr int kWorkWidth = 480;
    constexpr int kWorkHeight = 800 - kStatusBarHeight;
    const auto within = [](const RECT& rect) {
        return rect.left >= 0 && rect.top >= 0 && rect.right <= kWorkWidth && rect.bottom <= kWorkHeight &&
               rect.left < rect.right && rect.top < rect.bottom;
    };
    CMessageBox* box = Box();
    ASSERT_NE(box, nullptr) << rowName;
    RECT rect{};
    box->GetScreenRect(&rect);
    EXPECT_TRUE(within(rect)) << rowName << ": the box reaches off the screen";
    CControl* ok = FindByText(u"확인", box);
    ASSERT_NE(ok, nullptr) << rowName << ": the box has no OK";
    ok->GetScreenRect(&rect);
    EXPECT_TRUE(within(rect)) << rowName << ": the box's OK lies off the screen (" << rect.left << ","
                              << rect.top << "," << rect.right << "," << rect.bottom << ")";
}

void CScreenTest::ExpectFailureOnce(const SFailureRow& row, const std::function<void()>& action)
{
    // The row's late answers run out while its clock runs; afterwards the mode as it was, and
    // the answers the service still holds for the calls given up let go: one counted as held
    // would let the clock run over the next row's calls while the service works on them.
    struct SHeldAnswersMode
    {
        bool& mode;
        devservice::CServiceServer& server;
        const bool kept = mode;
        ~SHeldAnswersMode()
        {
            mode = kept;
            server.ReleaseHeldAnswers();
            WaitUntil([this] { return server.GetHeldAnswerCount() == 0; });
        }
    } heldAnswers{m_clockRunsOverHeldAnswers, *m_server};
    m_clockRunsOverHeldAnswers = m_clockRunsOverHeldAnswers || row.clockRuns;
    CPage* const before = TopPage();
    const std::size_t takenBefore = m_server->GetFaults().GetTakenCount();
    // A row's failure counts only when the service met its fault: another fault or a time-out
    // may end the opening the same way.
    const auto expectFaultMet = [this, &row, takenBefore] {
        if (row.fault[0] != 0 && std::string(row.fault) != kServiceDown) {
            EXPECT_GT(m_server->GetFaults().GetTakenCount(), takenBefore)
                << row.name << ": the service never met the row's fault";
        }
    };
    if (std::string(row.fault) == kServiceDown) {
        StopService();
    } else if (row.fault[0] != 0) {
        AddFault(row.fault);
    }
    action();
    const bool ended = WaitFor([this, &row] {
        if (row.clockRuns) {
            AdvanceClock(500);
        }
        return !CRequestManager::GetInstance()->IsBusy();
    });
    ASSERT_TRUE(ended) << row.name << ": the call never ended";
    Pump();
    if (row.text == nullptr) {
        EXPECT_TRUE(WaitForScreen(u"CServiceBlockedScreen")) << row.name;
        expectFaultMet();
        return;
    }
    // A screen may make its calls one after another: the manager is idle for a moment between
    // them, and a late answer to the next call needs the clock to run out as well.
    ASSERT_TRUE(WaitFor([this, &row] {
        if (row.clockRuns) {
            AdvanceClock(500);
        }
        return Box() != nullptr;
    })) << row.name
        << ": no box";
    EXPECT_EQ(BoxText(), row.text) << row.name;
    expectFaultMet();
    EXPECT_TRUE(Manager().IsIdle()) << row.name << ": a transition is left pending";
    ExpectBoxWithinTheScreen(row.name);
    // Named after the test suite too: tables of several screens share their rows' names.
    std::string suite = testing::UnitTest::GetInstance()->current_test_info()->test_suite_name();
    suite = suite.substr(suite.find('/') + 1);
    Screenshot("failure-" + suite + "-" + row.name);
    Tap(FindByText(u"확인"));
    ASSERT_TRUE(WaitForRequests());
    if (row.screenAfter != nullptr) {
        EXPECT_TRUE(WaitForScreen(row.screenAfter)) << row.name;
    } else {
        EXPECT_EQ(TopPage(), before) << row.name;
    }
    // The screen shown fetches its pictures before the busy count can settle.
    EXPECT_TRUE(WaitForPictures()) << row.name;
    EXPECT_TRUE(Manager().IsIdle()) << row.name;
    EXPECT_FALSE(GetScreenHost()->IsBusy()) << row.name << ": the busy count stays up";
}

std::vector<std::string> CScreenTest::DumpTree(CControl* control, int depth)
{
    std::vector<std::string> lines;
    auto* container = dynamic_cast<CContainer*>(control);
    if (container == nullptr) {
        return lines;
    }
    const std::vector<SControlRow> rows = DumpChildren(control);
    std::size_t index = 0;
    const CControlPointerList& children = container->GetChildren();
    for (POSITION at = children.GetHeadPosition(); at != nullptr; ++index) {
        CControl* child = children.GetNext(at);
        lines.push_back(FormatRow(rows[index], depth));
        for (std::string& line : DumpTree(child, depth + 1)) {
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

std::string CScreenTest::FormatRow(const SControlRow& row, int depth)
{
    // Automatic ids count on through the whole test program: "auto".
    const std::string id = row.id >= kFirstAutoId ? std::string("auto") : std::to_string(row.id);
    return std::string(static_cast<std::size_t>(depth) * 2, ' ') + row.className + " " + id + " (" +
           std::to_string(row.rect.left) + "," + std::to_string(row.rect.top) + "," +
           std::to_string(row.rect.right) + "," + std::to_string(row.rect.bottom) + ") \"" + row.text +
           "\" #" + std::to_string(row.imageId);
}

CControl* CScreenTest::FindWithin(CControl* control, const std::function<bool(CControl*)>& match)
{
    if (control == nullptr) {
        return nullptr;
    }
    if (auto* view = dynamic_cast<CScrollView*>(control); view != nullptr && view->m_content != nullptr) {
        return match(view->m_content) ? view->m_content : FindWithin(view->m_content, match);
    }
    if (auto* list = dynamic_cast<CRowList*>(control)) {
        for (int i = 0; i < list->GetRowCount(); ++i) {
            CControl* row = list->GetRow(i);
            CControl* found = match(row) ? row : FindWithin(row, match);
            if (found != nullptr) {
                return found;
            }
        }
        return nullptr;
    }
    auto* container = dynamic_cast<CContainer*>(control);
    if (container == nullptr) {
        return nullptr;
    }
    const CControlPointerList& children = container->GetChildren();
    for (POSITION at = children.GetHeadPosition(); at != nullptr;) {
        CControl* child = children.GetNext(at);
        CControl* found = match(child) ? child : FindWithin(child, match);
        if (found != nullptr) {
            return found;
        }
    }
    return nullptr;
}
