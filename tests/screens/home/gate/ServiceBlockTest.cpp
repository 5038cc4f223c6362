// A member the service blocks: the service-blocked screen with the answer's code, the captcha
// screen with the picture of that code, an empty and a wrong answer refused, the right answer
// releasing the member only when the service says so (ReturnType "1" with a status other than
// 200), the way back past the block, and the service answering again; the failures of the
// picture and of the answer. The picture request carries the member's key only to the service's
// own hosts.
#include "screens/home/login/LoginFixture.h"

#include "screens/ResultReceiverPage.h"
#include "screens/common/AnswerPolicy.h"
#include "screens/home/gate/BlockReleasedScreen.h"
#include "screens/home/gate/CaptchaScreen.h"
#include "screens/home/gate/ServiceBlockedScreen.h"
#include "shell/Application.h"
#include "shell/ScreenManager.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/ScrollView.h"
#include "ui/TitleBar.h"
#include "ui/VerticalPanel.h"

#include "platform/HostRoutes.h"
#include "platform/Utf8.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

struct SRow
{
    const char* className;
    int id;
    RECT rect;
    int imageId;
};

class CBlockFixture : public CLoginFixture
{
protected:
    template <typename T>
    T* Top()
    {
        return dynamic_cast<T*>(TopPage());
    }
    // A control of the top block screen's panel (inside the scroll view).
    CControl* FindInPanel(int id)
    {
        auto* screen = dynamic_cast<CBlockFrameScreen*>(TopPage());
        return screen != nullptr ? FindById(id, screen->GetPanel()) : nullptr;
    }

    // The service blocks her.
    void Block() { ASSERT_FALSE(AskAdmin("POST", "block", "member=minji").empty()); }
    // The code and digits of her captcha, as the service keeps them.
    void ReadCaptcha(std::string& code, std::string& digits)
    {
        const std::string text = AskAdmin("GET", "captcha?member=minji");
        const std::size_t space = text.find(' ');
        ASSERT_NE(space, std::string::npos) << text;
        code = text.substr(0, space);
        digits = text.substr(space + 1, text.find('\n') - space - 1);
    }

    void ExpectRows(CControl* container, const std::vector<SRow>& expected)
    {
        const std::vector<SControlRow> rows = DumpChildren(container);
        ASSERT_EQ(rows.size(), expected.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(rows[i].className, expected[i].className);
            EXPECT_EQ(rows[i].id, expected[i].id);
            EXPECT_EQ(Edges(rows[i].rect), Edges(expected[i].rect));
            EXPECT_EQ(rows[i].imageId, expected[i].imageId);
        }
    }

    // The frame every block screen shows: the scroll view with the panel, the title bar (grown by
    // the empty band under it).
    void ExpectFrame()
    {
        ExpectRows(TopPage(),
                   {{"CScrollView", 1, {0, 0, 480, 676}, 0}, {"CTitleBar", 3, {0, 0, 480, 122}, 0}});
        EXPECT_NE(FindByText(u"서비스 차단"), nullptr);
    }

    // The blocked screen with the member's block code and its picture's address.
    void OpenBlocked(const std::string& code)
    {
        Manager().OpenScreen(
            new CServiceBlockedScreen({.blockCode = platform::utf8::ToWideLossy(code),
                                       .imagePath = platform::utf8::ToWideLossy(
                                           "http://pictures.orivo.test:8080/captcha/" + code + ".jpg")}),
            nullptr);
        ASSERT_TRUE(WaitForScreen(u"CServiceBlockedScreen"));
    }

    void Answer(const std::u16string& text)
    {
        auto* captcha = Top<CCaptchaScreen>();
        ASSERT_NE(captcha, nullptr);
        captcha->GetAnswerField()->SetText(u"");
        Tap(captcha->GetAnswerField());
        Type(text);
        Tap(FindInPanel(CCaptchaScreen::kSubmitId));
    }
};

// The status the service tells a right answer with, and what the member is shown: released
// (null), or the failure notice.
struct SReleaseRow
{
    const char* name;
    int status;
    const char16_t* failure;
};

class BlockedMember : public CBlockFixture, public testing::WithParamInterface<SReleaseRow>
{};

TEST_P(BlockedMember, AnswersTheCaptchaAndIsReleasedWhenTheServiceSaysSo)
{
    const SReleaseRow& row = GetParam();
    ASSERT_FALSE(AskAdmin("POST", "captcha-release", "status=" + std::to_string(row.status)).empty());
    LogInWithForm(kMinji);
    Block();
    std::string code;
    std::string digits;
    ReadCaptcha(code, digits);

    // The next call of the service (the key check of a start) meets the block.
    Manager().OpenScreenClearHistory(new CStartScreen({.autoLogin = 1, .commandLine = CString()}), nullptr);
    ASSERT_TRUE(WaitForScreen(u"CServiceBlockedScreen"));
    auto* blocked = Top<CServiceBlockedScreen>();
    EXPECT_EQ(blocked->GetBlockCode(), CString(platform::utf8::ToWideLossy(code)));
    EXPECT_EQ(blocked->GetImagePath(), CString(platform::utf8::ToWideLossy(
                                           "http://pictures.orivo.test:8080/captcha/" + code + ".jpg")));
    ExpectFrame();
    ExpectRows(blocked->GetPanel(), {{"CLabel", 4, {56, 222, 100, 273}, 785},
                                     {"CLabel", 5, {110, 222, 499, 282}, 0},
                                     {"CLabel", 5, {60, 330, 449, 475}, 0},
                                     {"CLabel", 5, {44, 455, 433, 505}, 0},
                                     {"CImageButton", 7, {130, 570, 230, 621}, 781},
                                     {"CImageButton", 8, {250, 570, 350, 621}, 779}});
    Screenshot("gate-blocked");

    // Unlocking fetches the picture of the code from the picture host, with the key.
    Tap(FindInPanel(CServiceBlockedScreen::kUnlockId));
    ASSERT_TRUE(WaitForScreen(u"CCaptchaScreen"));
    const auto picture = ReceivedCallRecords().back();
    EXPECT_EQ(picture.path, "/captcha/" + code + ".jpg");
    EXPECT_EQ(picture.status, 200);
    EXPECT_TRUE(picture.keyed);
    auto* captcha = Top<CCaptchaScreen>();
    ASSERT_NE(captcha->GetPicture(), nullptr);
    SIZE size{};
    const_cast<CImage*>(captcha->GetPicture())->GetSize(&size);
    EXPECT_LE(size.cx, CCaptchaScreen::kPictureWidth);
    EXPECT_LE(size.cy, CCaptchaScreen::kPictureHeight);
    ExpectFrame();
    ExpectRows(captcha->GetPanel(), {{"CLabel", 4, {44, 100, 433, 150}, 0},
                                     {"CLabel", 4, {163, 160, 314, 212}, 0},
                                     {"CLabel", 6, {0, 245, 480, 317}, 778},
                                     {"CLabel", 4, {17, 270, 61, 296}, 0},
                                     {"CLabel", 8, {75, 250, 375, 302}, 786},
                                     {"CEditField", 7, {85, 270, 365, 318}, 0},
                                     {"CImageButton", 5, {385, 252, 464, 312}, 782}});
    EXPECT_EQ(captcha->GetAnswerField()->GetMaxChars(), 15);
    Screenshot("gate-captcha");

    // Nothing typed: refused at once.
    Tap(FindInPanel(CCaptchaScreen::kSubmitId));
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->GetText(), CString(u"입력좀.."));
    ConfirmBox();
    ASSERT_NE(Top<CCaptchaScreen>(), nullptr);

    // A wrong answer draws a new picture: back on the blocked screen with the new code.
    Answer(platform::utf8::ToWideLossy(digits + "9"));
    ASSERT_TRUE(WaitForScreen(u"CServiceBlockedScreen"));
    EXPECT_EQ(ReceivedCallRecords().back().path, "/spam.svc/spammer");
    EXPECT_EQ(ReceivedCallRecords().back().status, 403);
    const std::string wrongCode = code;
    ReadCaptcha(code, digits);
    EXPECT_NE(code, wrongCode);
    EXPECT_EQ(Top<CServiceBlockedScreen>()->GetBlockCode(), CString(platform::utf8::ToWideLossy(code)));

    // The right answer to the new picture.
    Tap(FindInPanel(CServiceBlockedScreen::kUnlockId));
    ASSERT_TRUE(WaitForScreen(u"CCaptchaScreen"));
    Answer(platform::utf8::ToWideLossy(digits));
    ASSERT_TRUE(WaitForRequests());
    EXPECT_EQ(ReceivedCallRecords().back().path, "/spam.svc/spammer");
    EXPECT_EQ(ReceivedCallRecords().back().status, row.status);
    if (row.failure != nullptr) {
        // Told with a 200, which carries no error information and so no ReturnType "1": a failure.
        ASSERT_TRUE(WaitFor([this] { return Box() != nullptr; }));
        EXPECT_EQ(BoxText(), row.failure);
        EXPECT_TRUE(Manager().IsIdle());
        Screenshot(std::string("gate-release-") + row.name);
        ConfirmBox();
        EXPECT_NE(Top<CCaptchaScreen>(), nullptr);
        EXPECT_TRUE(Manager().IsIdle());
        return;
    }
    // ReturnType "1" releases her.
    ASSERT_TRUE(WaitForScreen(u"CBlockReleasedScreen"));
    ExpectFrame();
    ExpectRows(Top<CBlockReleasedScreen>()->GetPanel(),
               {{"CLabel", 4, {50, 310, 439, 410}, 0}, {"CImageButton", 5, {190, 455, 290, 506}, 781}});
    EXPECT_NE(FindByText(u"차단 해제 되었습니다.\n불편을 드려 죄송합니다.",
                         Top<CBlockReleasedScreen>()->GetPanel()),
              nullptr);
    Screenshot("gate-released");

    // OK goes back past the captcha and the blocked screens.
    const int historyBefore = Manager().GetHistoryCount();
    Tap(FindInPanel(CBlockReleasedScreen::kOkId));
    ASSERT_TRUE(WaitFor([this] { return IsMobileAuth(TopPage()) && Manager().IsIdle(); }));
    // The captcha and blocked screens are gone, and the screen below them is shown again.
    EXPECT_EQ(Manager().GetHistoryCount(), historyBefore - 3);

    // The service answers her again.
    Manager().OpenScreenClearHistory(new CStartScreen({.autoLogin = 1, .commandLine = CString()}), nullptr);
    ASSERT_TRUE(WaitForLaunchContinue(2));
    const std::vector<std::string> calls = ReceivedCalls();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[calls.size() - 2], "GET /vidiziv.azi/mainid");
    EXPECT_EQ(ReceivedCallRecords()[calls.size() - 2].status, 200);
}

INSTANTIATE_TEST_SUITE_P(ReleaseStatus, BlockedMember,
                         testing::Values(SReleaseRow{"202", 202, nullptr},
                                         SReleaseRow{"200", 200, kServiceUnavailableSpacedText}),
                         [](const testing::TestParamInfo<SReleaseRow>& row) {
                             return std::string(row.param.name);
                         });

// The captcha picture by the address a block answer gives: the key goes only to the service's
// own hosts; a picture that does not come is told and the blocked screen stays usable.
struct SPictureRow
{
    const char* name;
    const char* host;       // of the picture address
    const char* hostHeader; // the picture host is reached at its fixed address
    const char* fault;
    bool keyed;
    bool shown; // the captcha screen follows; else a notice over the blocked screen
};

class CaptchaPicture : public CBlockFixture, public testing::WithParamInterface<SPictureRow>
{
protected:
    void TearDown() override
    {
        platform::RemoveHostRoute("pictures.elsewhere.test");
        CBlockFixture::TearDown();
    }
};

TEST_P(CaptchaPicture, GoesToTheAddressWithTheKeyOnlyForTheServicesOwnHosts)
{
    const SPictureRow& row = GetParam();
    ASSERT_TRUE(platform::SetHostRoute("pictures.elsewhere.test",
                                       "127.0.0.1:" + std::to_string(m_server->GetPort())));
    SetSetting(u"AuthorityKeyOrivo", u"the-members-key");
    Block();
    std::string code;
    std::string digits;
    ReadCaptcha(code, digits);
    if (row.fault[0] != 0) {
        AddFault(row.fault);
    }
    // The screen the member was on.
    Manager().OpenScreen(new CResultReceiverPage, nullptr);
    Pump();
    CPage* before = TopPage();
    Manager().OpenScreen(
        new CServiceBlockedScreen({.blockCode = platform::utf8::ToWideLossy(code),
                                   .imagePath = platform::utf8::ToWideLossy(
                                       std::string("http://") + row.host + "/captcha/" + code + ".jpg")}),
        nullptr);
    ASSERT_TRUE(WaitForScreen(u"CServiceBlockedScreen"));
    Tap(FindInPanel(CServiceBlockedScreen::kUnlockId));
    ASSERT_TRUE(WaitForRequests());
    ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle(); }));
    const auto call = ReceivedCallRecords().back();
    EXPECT_EQ(call.path, "/captcha/" + code + ".jpg");
    EXPECT_EQ(call.host, row.hostHeader);
    EXPECT_EQ(call.keyed, row.keyed);
    if (row.shown) {
        ASSERT_NE(Top<CCaptchaScreen>(), nullptr);
        EXPECT_NE(Top<CCaptchaScreen>()->GetPicture(), nullptr);
        return;
    }
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->GetText(),
              CString(u"일시적으로 서비스를 이용하실 수 없습니다. 잠시 후 다시 시도해 주십시오."));
    ConfirmBox();
    ASSERT_NE(Top<CServiceBlockedScreen>(), nullptr);
    // Still usable: the back button leaves.
    Tap(FindInPanel(CServiceBlockedScreen::kBackId));
    EXPECT_TRUE(WaitFor([&] { return TopPage() == before && Manager().IsIdle(); }));
}

INSTANTIATE_TEST_SUITE_P(
    Hosts, CaptchaPicture,
    testing::Values(SPictureRow{"picture_host", "pictures.orivo.test:8080", "192.0.2.80", "", true, true},
                    SPictureRow{"elsewhere", "pictures.elsewhere.test", "pictures.elsewhere.test", "", false,
                                true},
                    SPictureRow{"refused", "pictures.orivo.test:8080", "192.0.2.80",
                                "kind=refuse&path=captcha/&status=500", true, false}),
    [](const testing::TestParamInfo<SPictureRow>& row) { return std::string(row.param.name); });

// The failures of the captcha screen's two calls, which it tells alike; the forms name no path
// (each table adds its call's).
constexpr SFailureRow kCaptchaFaults[] = {
    {"refused_503", "kind=refuse&status=503&description=점검 중입니다", u"점검 중입니다"},
    {"refused_401_undescribed", "kind=bare&status=401", kServiceUnavailableText},
    {"refused_500", "kind=refuse&status=500&description=서버 오류", kServiceUnavailableSpacedText},
    {"no_content", "kind=nocontent", kServiceUnavailableSpacedText},
    // For the picture: no picture in the bytes that came.
    {"malformed", "kind=malformed", kServiceUnavailableSpacedText},
    {"cut", "kind=cut", kServiceUnavailableSpacedText},
    {"down", kServiceDown, kServiceUnavailableSpacedText},
};

class CCaptchaFaultFixture : public CBlockFixture, public testing::WithParamInterface<SFailureRow>
{
public:
    static std::string RowName(const testing::TestParamInfo<SFailureRow>& row) { return row.param.name; }

protected:
    // The row with its fault limited to the call's path.
    SFailureRow OnPath(const char* path)
    {
        SFailureRow row = GetParam();
        if (std::string(row.fault) != kServiceDown) {
            m_fault = std::string(row.fault) + "&path=" + path;
            row.fault = m_fault.c_str();
        }
        return row;
    }
    // The member blocked, and the blocked screen with her code over a screen already shown.
    void OpenBlockedMember()
    {
        Block();
        std::string code;
        ReadCaptcha(code, m_digits);
        Manager().OpenScreen(new CResultReceiverPage, nullptr);
        Pump();
        OpenBlocked(code);
    }
    std::string m_fault;
    std::string m_digits; // of the member's captcha
};

// The picture that does not come: the notice over the blocked screen, which stays.
class CaptchaPictureFaults : public CCaptchaFaultFixture
{};

TEST_P(CaptchaPictureFaults, AreToldOverTheBlockedScreen)
{
    OpenBlockedMember();
    ExpectFailure(OnPath("captcha/"), [&] { Tap(FindInPanel(CServiceBlockedScreen::kUnlockId)); });
    EXPECT_NE(Top<CServiceBlockedScreen>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Faults, CaptchaPictureFaults, testing::ValuesIn(kCaptchaFaults),
                         CCaptchaFaultFixture::RowName);

// The typed answer that is not taken: told over the captcha screen, which stays; nobody is
// released.
class CaptchaAnswerFaults : public CCaptchaFaultFixture
{};

TEST_P(CaptchaAnswerFaults, AreToldAndNobodyIsReleased)
{
    LogInAs(kMinji);
    OpenBlockedMember();
    Tap(FindInPanel(CServiceBlockedScreen::kUnlockId));
    ASSERT_TRUE(WaitForScreen(u"CCaptchaScreen"));
    // The right characters: only the fault keeps them from releasing her.
    ExpectFailure(OnPath("spam.svc/"), [&] { Answer(platform::utf8::ToWideLossy(m_digits)); });
    EXPECT_NE(Top<CCaptchaScreen>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Faults, CaptchaAnswerFaults, testing::ValuesIn(kCaptchaFaults),
                         CCaptchaFaultFixture::RowName);

} // namespace
