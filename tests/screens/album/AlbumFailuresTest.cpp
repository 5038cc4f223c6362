// Every failure the album screens' calls meet against the local service, row by row of their
// tables: the text shown, no transition left pending, the screen below usable afterwards; the
// closed album; the folder screen's failures with their status.
#include "AlbumFixture.h"

#include "screens/album/AlbumFolderScreen.h"
#include "screens/album/AlbumOpenings.h"
#include "screens/common/AnswerPolicy.h"
#include "screens/common/KitOpenings.h"

#include "support/LocalServiceHosts.h"
#include "support/Printers.h"
#include "support/ScriptedServer.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

constexpr const char16_t* kMenuOff =
    u"해당 메뉴를 사용하지 않고 계십니다. 메뉴 사용설정은 유선 블로그를 통해 하실 수 있습니다.";
constexpr const char16_t* kTabbed = kServiceUnavailableTabbedText;

class AlbumFailures : public CAlbumFixture
{
protected:
    // Minji's album opened over the test's page, on a folder (the page call alone) or on every
    // photo (the folder call first).
    void OpenMinjis(const char16_t* folderNo)
    {
        Manager().OpenScreen(new CAlbumListScreen({.kind = EAlbumListKind::ById,
                                                   .ownerId = u"minji",
                                                   .ownerName = u"김민지",
                                                   .folderNo = folderNo}),
                             nullptr);
        Pump();
    }
};

// The album's calls: the service's own refusal of the board in its words (or the menu text), any
// other failure the generic text with a tab; the opening ends and the screen below stays.
constexpr SFailureRow kAlbumRows[] = {
    {"described306", "kind=refuse&status=306&description=사진첩을 준비하고 있습니다",
     u"사진첩을 준비하고 있습니다"},
    {"described400", "kind=refuse&status=400&description=잘못된 요청입니다", u"잘못된 요청입니다"},
    {"bare306", "kind=bare&status=306", kMenuOff},
    {"bare400", "kind=bare&status=400", kMenuOff},
    {"refused409", "kind=refuse&status=409&description=충돌", kTabbed},
    {"refused500", "kind=refuse&status=500&description=점검 중입니다", kTabbed},
    {"bare410", "kind=bare&status=410", kTabbed},
    {"noContentIsAPage", "", nullptr},
    {"malformed", "kind=malformed", kTabbed},
    {"cut", "kind=cut", kTabbed},
    {"late", "kind=late&delay=12000", kTabbed, nullptr, true},
};

TEST_F(AlbumFailures, ThePageCall)
{
    std::vector<std::string> keep;
    LogInOverOpener(kMinji);
    for (const SFailureRow& row :
         callrecords::WithFaultPath(kAlbumRows, "hmyd.svc/minji/photo/folder/2", keep)) {
        if (row.text == nullptr) {
            continue;
        }
        SCOPED_TRACE(row.name);
        ExpectFailure(row, [this] { OpenMinjis(u"2"); });
        EXPECT_EQ(TopPage(), m_opener);
    }
    ExpectFailure({"down", kServiceDown, kTabbed}, [this] { OpenMinjis(u"2"); });
}

TEST_F(AlbumFailures, TheFolderCall)
{
    std::vector<std::string> keep;
    LogInOverOpener(kMinji);
    for (const SFailureRow& row :
         callrecords::WithFaultPath(kAlbumRows, "hmyd.svc/minji/photo/folder/list", keep)) {
        if (row.text == nullptr) {
            continue;
        }
        SCOPED_TRACE(row.name);
        ExpectFailure(row, [this] { OpenMinjis(u""); });
        EXPECT_EQ(TopPage(), m_opener);
    }
    ExpectFailure({"down", kServiceDown, kTabbed}, [this] { OpenMinjis(u""); });
}

// 403 and 503 of either call show the closed album, with its tabs usable.
struct SClosed
{
    const char* name;
    const char* fault;
    const char16_t* folderNo;
};

class AlbumClosed : public AlbumFailures, public testing::WithParamInterface<SClosed>
{};

TEST_P(AlbumClosed, ShowsTheClosedAlbum)
{
    LogInOverOpener(kMinji);
    AddFault(GetParam().fault);
    OpenMinjis(GetParam().folderNo);
    ASSERT_TRUE(WaitForRequests());
    ASSERT_TRUE(WaitForScreen(u"CAlbumListScreen"));
    EXPECT_NE(FindById(CAlbumListScreen::ID_CLOSED_TEXT), nullptr);
    EXPECT_NE(FindById(CAlbumListScreen::ID_TAB_BAR), nullptr);
    EXPECT_EQ(Grid(), nullptr);
    EXPECT_EQ(Box(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Statuses, AlbumClosed,
    testing::Values(SClosed{"folders403", "kind=bare&status=403&path=hmyd.svc/minji/photo/folder/list", u""},
                    SClosed{"folders503",
                            "kind=refuse&status=503&description=닫힘&path=hmyd.svc/minji/photo/folder/list",
                            u""},
                    SClosed{"page403", "kind=bare&status=403&path=hmyd.svc/minji/photo", u"1"},
                    SClosed{"page503", "kind=bare&status=503&path=hmyd.svc/minji/photo", u"1"},
                    // The block notice answers 403: the album reads it as closed.
                    SClosed{"blocked", "kind=block&member=minji", u"1"}),
    [](const testing::TestParamInfo<SClosed>& row) { return std::string(row.param.name); });

// The page call answered 204: the album shows as empty.
TEST_F(AlbumFailures, NoContentShowsTheEmptyAlbum)
{
    LogInOverOpener(kMinji);
    AddFault("kind=nocontent&path=hmyd.svc/minji/photo/folder/2");
    OpenMinjis(u"2");
    ASSERT_TRUE(WaitForRequests());
    ASSERT_TRUE(WaitForScreen(u"CAlbumListScreen"));
    EXPECT_EQ(Grid(), nullptr);
    EXPECT_NE(
        FindWithin(TopPage(),
                   [](CControl* control) { return GetControlText(control) == u"등록된 사진이 없습니다."; }),
        nullptr);
}

// The folder screen: its status before the generic text; the opening ends.
constexpr SFailureRow kFolderRows[] = {
    {"noContent", "kind=nocontent",
     u"204 일시적으로 서비스를 이용하실 수 없습니다.\t잠시 후 다시 시도해 주십시오."},
    {"refused500", "kind=refuse&status=500&description=점검 중입니다",
     u"500 일시적으로 서비스를 이용하실 수 없습니다.\t잠시 후 다시 시도해 주십시오."},
    {"refused503", "kind=refuse&status=503&description=닫힘",
     u"503 일시적으로 서비스를 이용하실 수 없습니다.\t잠시 후 다시 시도해 주십시오."},
    {"malformed", "kind=malformed", kServiceUnavailableText},
    {"cut", "kind=cut", u"-1000 일시적으로 서비스를 이용하실 수 없습니다.\t잠시 후 다시 시도해 주십시오."},
};

TEST_F(AlbumFailures, TheFolderScreensCall)
{
    std::vector<std::string> keep;
    LogInOverOpener(kMinji);
    const auto openFolders = [this] {
        Manager().OpenScreen(
            new CAlbumFolderScreen({.kind = EAlbumFolderKind::FromAlbumList, .ownerId = u"minji"}), nullptr);
        Pump();
    };
    for (const SFailureRow& row :
         callrecords::WithFaultPath(kFolderRows, "hmyd.svc/minji/photo/folder/list", keep)) {
        SCOPED_TRACE(row.name);
        ExpectFailure(row, openFolders);
        EXPECT_EQ(TopPage(), m_opener);
    }
    ExpectFailure({"down", kServiceDown,
                   u"-1000 일시적으로 서비스를 이용하실 수 없습니다.\t잠시 후 다시 시도해 주십시오."},
                  openFolders);
}

// A block notice with a status the album does not read as closed (a 500 from a service that blocks
// so): the album shows, its opening over, and the service-blocked screen opens over it.
TEST_F(AlbumFailures, ABlockNoticeOfAnotherStatusOpensTheBlockedScreenOverTheAlbum)
{
    LogInOverOpener(kMinji);
    const std::string body = "<?xml version=\"1.0\" encoding=\"utf-8\"?><HttpSpamData><Code>4711</Code>"
                             "<ImagePath>http://pictures.orivo.test:8080/captcha/4711.jpg</ImagePath>"
                             "<Description>차단</Description><ReturnType>0</ReturnType></HttpSpamData>";
    CScriptedServer blocking;
    blocking.SetAnswer("HTTP/1.1 500 X\r\nContent-Type: text/xml\r\nContent-Length: " +
                       std::to_string(body.size()) + "\r\n\r\n" + body);
    ASSERT_TRUE(platform::SetHostRoute("api.orivo.test", "127.0.0.1:" + std::to_string(blocking.GetPort())));
    OpenMinjis(u"2");
    const bool blocked = WaitForScreen(u"CServiceBlockedScreen");
    ASSERT_TRUE(RouteLocalServiceHosts(m_server->GetPort()));
    ASSERT_TRUE(blocked);
    EXPECT_EQ(blocking.GetConnectionCount(), 1);
    EXPECT_TRUE(WaitFor([this] { return Manager().IsIdle(); }));
    ASSERT_GE(Manager().GetHistoryCount(), 1);
    EXPECT_TRUE(
        IsScreenOfClass(Manager().GetHistoryAt(Manager().GetHistoryCount() - 1), u"CAlbumListScreen"));
}

TEST_F(AlbumFailures, ABlockedMemberSeesTheBlockedScreenOverTheFolderScreen)
{
    LogInOverOpener(kMinji);
    AddFault("kind=block&member=minji");
    auto* screen = new CAlbumFolderScreen({.kind = EAlbumFolderKind::FromAlbumList, .ownerId = u"minji"});
    Manager().OpenScreen(screen, nullptr);
    ASSERT_TRUE(WaitForRequests());
    EXPECT_TRUE(WaitForScreen(u"CServiceBlockedScreen"));
    EXPECT_EQ(Manager().GetHistoryAt(Manager().GetHistoryCount() - 1), screen);
}

} // namespace
