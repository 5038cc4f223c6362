// The save-to-contacts screen against the local service and the phone's contacts store: the
// friend's profile row by row, the ticked values written into the store exactly, the questions and
// notices of the save, the contacts application opened or brought forward, the service's faults,
// and friends opened one after the other keeping their own values.
#include "screens/home/friends/SaveContactScreen.h"

#include "shell/ProgramLaunch.h"
#include "ui/ImageCheckBox.h"
#include "ui/MessageBox.h"
#include "ui/ScrollView.h"
#include "ui/TitleBar.h"

#include "service/api/IeumProfileRequest.h"

#include "platform/Time.h"

#include "support/PhoneDatabase.h"
#include "support/Printers.h"

#include "screens/home/friends/ContactFixture.h"

#include <gtest/gtest.h>

namespace {

using ERow = CSaveContactScreen::ERow;

// The low word of a property id is its value type. 0x0013 is an unsigned 32-bit number, so
// DescribeContactProperty falls through to its number branch and the expected value is the text
// "0".
constexpr CEPROPID kSimFlag = 0x01020013;
// The same id stands as a local constant in DescribeContactProperty, which turns this property's
// time into a date. The two must stay equal, or the expected "1994-03-21" would be compared with
// something else.
constexpr CEPROPID kBirthday = 0x00F00040;
constexpr const char16_t* kSavedQuestion =
    u"필로 콘택트에 추가되었습니다. 지금 필로 콘택트에서 확인하시겠습니까?";
constexpr const char16_t* kGeneric =
    u"일시적으로 서비스를 이용하실 수 없습니다.잠시 후 다시 시도해 주십시오.";

// A written property in a form that can be compared and printed: DescribeContactProperty turns
// text, time and number alike into a string, so one table can hold every kind of value.
struct SExpectedProperty
{
    CEPROPID id;
    std::string value; // the text, or the date "YYYY-MM-DD" of a time, or the number
};

// The helpers are public because the prepare functions of SRefusedSave call Tick through a plain
// fixture reference, which protected access would not allow.
class SaveContactScreen : public CContactFixture
{
public:
    // Gives null when the opening ended without the screen on top, which is what the failure tests
    // look for. OpenAndSettle is expected to return true even then, so its result alone does not
    // say that the screen is shown. The new screen's address is only compared afterwards, never
    // followed, because a screen whose opening failed may be gone.
    CSaveContactScreen* OpenFor(const char16_t* memberId,
                                ESaveContactKind kind = ESaveContactKind::FromContactScreen)
    {
        auto* screen = new CSaveContactScreen({.kind = kind, .memberId = memberId});
        EXPECT_TRUE(OpenAndSettle(screen, nullptr));
        return TopPage() == screen ? screen : nullptr;
    }
    // The box has to be unticked beforehand, since the row must end ticked after a single tap. A
    // failed ASSERT leaves only this helper, so the calling test runs on.
    void Tick(CSaveContactScreen* screen, ERow row)
    {
        CImageCheckBox* box = screen->GetCheckBox(row);
        ASSERT_NE(box, nullptr);
        Tap(box);
        ASSERT_TRUE(box->IsChecked()) << row;
    }
    // Taps the title bar's right button and does not settle: the callers read the message box
    // right after it.
    void Save(CSaveContactScreen* screen)
    {
        auto* bar = dynamic_cast<CTitleBar*>(FindById(CSaveContactScreen::kTitleBarId, screen));
        ASSERT_NE(bar, nullptr);
        Tap(&bar->m_rightButton);
    }
    // Gives an empty list unless exactly one contact was written, so no write and a second write
    // both fail against a non-empty expectation. The properties keep the order they were written
    // in, and the comparison depends on that order.
    std::vector<SExpectedProperty> WrittenProperties()
    {
        std::vector<SExpectedProperty> found;
        const std::vector<platform::CContactWrite> writes = Writes();
        if (writes.size() == 1) {
            for (const platform::CContactProperty& property : writes[0].properties) {
                found.push_back({property.id, DescribeContactProperty(property)});
            }
        }
        return found;
    }
};

// Comparing two vectors inside EXPECT_EQ finds this operator through the namespace of its
// argument, so it has to stay in the same namespace as the struct.
bool operator==(const SExpectedProperty& a, const SExpectedProperty& b)
{
    return a.id == b.id && a.value == b.value;
}

// Lets a failed comparison name the property: the birthday prints as 0xf00040=1994-03-21. The
// stream is set back to decimal so that numbers printed later are not in hex.
std::ostream& operator<<(std::ostream& out, const SExpectedProperty& property)
{
    return out << std::hex << "0x" << property.id << std::dec << "=" << property.value;
}

// Both lists are indexed by ERow, from the name at 0 to the birthday at 4, so an entry in one
// belongs to the same row as the entry in the other.
struct SProfileCase
{
    const char16_t* member;
    std::vector<std::string> values; // as the rows show them
    std::vector<bool> boxesShown;    // name, number, e-mail, home page, birthday
};

TEST_F(SaveContactScreen, ShowsTheProfileRowByRowWithBoxesOnlyForWhatCanBeSaved)
{
    // The first member shows all five values and has a box for each. The second withholds number,
    // e-mail and birthday: those rows still stand, with the text "비공개" in place of the value, and
    // only their boxes are hidden.
    const SProfileCase cases[] = {
        {u"jiwoo",
         {"정지우", "010-6789-0123", "jiwoo@orivo.test", "http://api.orivo.test/hmyd/jiwoo", "1994.03.21"},
         {true, true, true, true, true}},
        {u"hyunwoo",
         {"최현우", "비공개", "비공개", "http://api.orivo.test/hmyd/hyunwoo", "비공개"},
         {true, false, false, true, false}},
    };
    const char* names[] = {"이름", "전화번호", "이메일", "홈뜰", "생일"};
    for (const SProfileCase& item : cases) {
        SCOPED_TRACE(ToUtf8(item.member));
        CSaveContactScreen* screen = OpenFor(item.member);
        ASSERT_NE(screen, nullptr);
        // Looking at the last call also shows that nothing else was asked of the service after the
        // profile.
        EXPECT_EQ(ReceivedCalls().back(), "GET /vidiziv.azi/ieum/" + ToUtf8(item.member));

        auto* view = dynamic_cast<CScrollView*>(FindById(CSaveContactScreen::kScrollViewId, screen));
        ASSERT_NE(view, nullptr);
        CControl* panel = view->m_content;
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->m_id, CSaveContactScreen::kPanelId);
        EXPECT_EQ(FormatRow(DumpChildren(screen)[1], 0), "CScrollView 3 (0,72,480,676) \"\" #0");
        const std::vector<SControlRow> rows = DumpChildren(panel);
        // One header row and five value rows.
        ASSERT_EQ(rows.size(), 6u);
        int index = 0;
        const auto& children = static_cast<CContainer*>(panel)->GetChildren();
        for (POSITION at = children.GetHeadPosition(); at != nullptr; ++index) {
            // GetNext moves the position on, so the loop's own step advances only the index. That
            // step also runs after the header's continue, which keeps index and row together.
            CControl* row = children.GetNext(at);
            // Rows are 75 high with one pixel between them: row 0 spans 1 to 76, row 1 spans 77 to
            // 152, row 5 spans 381 to 456.
            EXPECT_EQ(FormatRow(rows[static_cast<std::size_t>(index)], 0),
                      "CContainer 7 (0," + std::to_string(1 + 76 * index) + ",480," +
                          std::to_string(76 + 76 * index) + ") \"\" #0");
            if (index == 0) {
                EXPECT_EQ(DumpTree(row),
                          (std::vector<std::string>{
                              "CLabel 5 (0,0,100,75) \"" + item.values[0] + "\" #260",
                              "CLabel 5 (100,0,430,75) \"님을  필로콘택트에 저장합니다.\" #0"}));
                continue;
            }
            // The header takes index 0, so the value rows are shifted by one: index 1 is the name
            // with box id 300, index 5 the birthday with box id 304.
            const int r = index - 1;
            // The name's box is expected with another image than the rest, and it is also the one
            // box that the check for unticked boxes below leaves out.
            const std::string boxImage = r == 0 ? "3" : "2";
            EXPECT_EQ(DumpTree(row),
                      (std::vector<std::string>{"CLabel 9 (21,0,131,71) \"" + std::string(names[r]) + "\" #0",
                                                "CLabel 9 (131,0,411,71) \"" + item.values[r] + "\" #0",
                                                "CImageCheckBox " + std::to_string(300 + r) +
                                                    " (421,17,466,62) \"\" #" + boxImage}))
                << r;
            // A hidden box still appears in the tree dump above, so its visibility needs a check
            // of its own.
            EXPECT_EQ(screen->GetCheckBox(static_cast<ERow>(r))->m_visible != 0, item.boxesShown[r]) << r;
            EXPECT_FALSE(r != 0 && screen->GetCheckBox(static_cast<ERow>(r))->IsChecked()) << r;
        }
        // The header's near-white text stands on the dark band beside the name cell.
        for (const int x : {120, 300, 460}) {
            // The scroll view starts at 72 and the header row 1 below that, so y is 81, eight
            // pixels into the row. The x values all lie to the right of the name cell, which ends
            // at 100.
            const COLORREF ground = GetPixel(x, 72 + 1 + 8);
            // The three channels together must stay below 192, an average under 64 each, so a
            // light ground fails whatever its tint.
            EXPECT_LT(GetRValue(ground) + GetGValue(ground) + GetBValue(ground), 3 * 0x40) << x;
        }
        Screenshot(std::string("save-contact-") + ToUtf8(item.member));
        Manager().GoBack(0, nullptr);
        Settle();
        ASSERT_EQ(TopPage(), m_opener);
    }
}

// The expected properties are listed in the order of writing. The kinds follow the order of the
// columns the test reads, with the member id last.
struct STickCase
{
    const char* what;
    std::vector<ERow> ticked;
    std::vector<SExpectedProperty> expected;
    std::vector<std::string> kinds; // the contact-type database's row: five kinds, the member id
};

TEST_F(SaveContactScreen, WritesExactlyTheTickedValuesIntoThePhonesContacts)
{
    // A value left unticked is absent from the write, not written empty, whereas 0x0084001F is
    // written empty in both cases. The name goes in without being ticked by the test. The number
    // shown as 010-6789-0123 is stored without hyphens, and the first kind is "1" only where the
    // number was ticked.
    const STickCase cases[] = {
        {"every value",
         {CSaveContactScreen::ROW_PHONE, CSaveContactScreen::ROW_EMAIL, CSaveContactScreen::ROW_HOME_PAGE,
          CSaveContactScreen::ROW_BIRTHDAY},
         {{0x0080001F, "정지우"},
          {0x0084001F, ""},
          {0x0082001F, "정지우"},
          {0x0096001F, "01067890123"},
          {0x0090001F, "jiwoo@orivo.test"},
          {0x00A7001F, "http://api.orivo.test/hmyd/jiwoo"},
          {kBirthday, "1994-03-21"},
          {kSimFlag, "0"}},
         {"1", "0", "0", "0", "0", "jiwoo"}},
        {"the e-mail address alone",
         {CSaveContactScreen::ROW_EMAIL},
         {{0x0080001F, "정지우"},
          {0x0084001F, ""},
          {0x0082001F, "정지우"},
          {0x0090001F, "jiwoo@orivo.test"},
          {kSimFlag, "0"}},
         {"0", "0", "0", "0", "0", "jiwoo"}},
    };
    for (const STickCase& item : cases) {
        SCOPED_TRACE(item.what);
        // Without this the second case would find the first one's contact as well, and both
        // WrittenProperties and the count of saved ids expect exactly one.
        platform::ClearDeviceContacts();
        CSaveContactScreen* screen = OpenFor(u"jiwoo");
        ASSERT_NE(screen, nullptr);
        for (ERow row : item.ticked) {
            Tick(screen, row);
        }
        Save(screen);
        EXPECT_EQ(BoxText(), kSavedQuestion);
        EXPECT_EQ(WrittenProperties(), item.expected);

        const std::vector<CEOID> saved = platform::GetContactIds();
        ASSERT_EQ(saved.size(), 1u);
        // Read straight from the database file, so the row is checked as stored. It is found by
        // the id the phone's store gave the new contact, which ties the two stores together.
        CRawDatabase types(CTemporaryProgramFolder::PhonePath("ovpims"));
        std::vector<std::string> kinds;
        for (const char* column :
             {"PHONE_KIND1", "PHONE_KIND2", "PHONE_KIND3", "PHONE_KIND4", "PHONE_KIND5", "OV_TID"}) {
            const std::vector<std::string> value =
                types.Column(std::string("select ") + column +
                             " from TELEPHONETYPE where OVOID = " + std::to_string(saved[0]) + ";");
            // "none" keeps a missing row apart from a stored "0", which is a valid expected value
            // here.
            kinds.push_back(value.empty() ? "none" : value[0]);
        }
        EXPECT_EQ(kinds, item.kinds);

        // Answering no still leaves the screen for the opener, but starts no program.
        Tap(FindByText(u"아니오"));
        Settle();
        EXPECT_EQ(TopPage(), m_opener);
        EXPECT_TRUE(m_driver.GetLaunches().empty());
    }
}

TEST_F(SaveContactScreen, AYesStartsTheContactsApplicationWithTheMembersId)
{
    // Opened with the friend list's kind, while the other saving tests use the default one.
    CSaveContactScreen* screen = OpenFor(u"jiwoo", ESaveContactKind::FromFriendList);
    ASSERT_NE(screen, nullptr);
    Tick(screen, CSaveContactScreen::ROW_PHONE);
    Save(screen);
    Screenshot("save-contact-saved");
    ASSERT_EQ(BoxText(), kSavedQuestion);
    EXPECT_EQ(ToUtf8(Box()->GetTitle().Str()), "필로콘택트에 추가");
    Tap(FindByText(u"예"));
    Settle();
    EXPECT_EQ(TopPage(), m_opener);
    const std::vector<platform::CProgramLaunch> launches = m_driver.GetLaunches();
    ASSERT_EQ(launches.size(), 1u);
    EXPECT_EQ(ToUtf8(launches[0].program), "\\My Storage\\Program Files\\Quenta\\PiloContact.exe");
    // The parameter is the logged-in member, not the friend jiwoo whose contact was just saved.
    EXPECT_EQ(ToUtf8(launches[0].parameters), "minji");
}

TEST_F(SaveContactScreen, AYesBringsARunningContactsApplicationForwardInsteadOfASecondCopy)
{
    // Must come before the launch: the started program then keeps running, so the screen finds a
    // copy to bring forward. The fixture's TearDown ends it.
    m_driver.HoldLaunchedPrograms(true);
    ASSERT_TRUE(LaunchPiloContact(u"minji"));
    CSaveContactScreen* screen = OpenFor(u"jiwoo");
    ASSERT_NE(screen, nullptr);
    Tick(screen, CSaveContactScreen::ROW_EMAIL);
    Save(screen);
    Tap(FindByText(u"예"));
    Settle();
    const std::vector<platform::CProgramLaunch> launches = m_driver.GetLaunches();
    // The first entry is the test's own launch above. The second is the screen's doing: a message
    // to the running program, recorded under the window's title where a start has the path of the
    // executable.
    ASSERT_EQ(launches.size(), 2u);
    EXPECT_EQ(ToUtf8(launches[1].how), "WM_COPYDATA");
    EXPECT_EQ(ToUtf8(launches[1].program), "필로 콘택트");
    EXPECT_EQ(TopPage(), m_opener);
}

// The prepare step is a plain function pointer, so its lambdas can capture nothing and receive the
// fixture and the screen as arguments.
struct SRefusedSave
{
    const char* what;
    void (*prepare)(SaveContactScreen& test, CSaveContactScreen* screen);
    const char16_t* text;
};

TEST_F(SaveContactScreen, ASaveThatCannotHappenSaysWhyAndKeepsTheScreen)
{
    const SRefusedSave cases[] = {
        {"nothing ticked", [](SaveContactScreen&, CSaveContactScreen*) {},
         u"이름+휴대폰 혹은 이름+이메일 하나는선택하셔야합니다."},
        {"the contacts application missing",
         [](SaveContactScreen& test, CSaveContactScreen* screen) {
             test.Tick(screen, CSaveContactScreen::ROW_PHONE);
             // Removed only after the screen has opened, so the notice has to come from a check
             // made at the save.
             test.RemoveContactsProgram();
         },
         u"해당 프로그램이 설치되지 않았습니다. \n 홈 바탕화면에서 아이콘을 터치해 주세요."},
        {"the store refusing",
         [](SaveContactScreen& test, CSaveContactScreen* screen) {
             test.Tick(screen, CSaveContactScreen::ROW_PHONE);
             platform::RefuseContactWrites(true);
         },
         u"필로 콘택트에 추가되지 않았습니다."},
    };
    for (const SRefusedSave& item : cases) {
        SCOPED_TRACE(item.what);
        CSaveContactScreen* screen = OpenFor(u"jiwoo");
        ASSERT_NE(screen, nullptr);
        // Runs between the opening and the save, so each obstacle meets a screen that opened
        // normally.
        item.prepare(*this, screen);
        Save(screen);
        EXPECT_EQ(BoxText(), item.text);
        EXPECT_TRUE(platform::GetContactIds().empty());
        Tap(FindByText(u"확인"));
        EXPECT_EQ(TopPage(), screen);
        // The refusal and the removed program belong to the phone, not to the screen, so both are
        // undone after every case. For cases that changed neither, this makes no difference.
        platform::RefuseContactWrites(false);
        InstallContactsProgram();
        Manager().GoBack(0, nullptr);
        Settle();
    }
}

// The profile call failing ends the opening: the opener stays, usable, under the row's notice (the
// service's description for its refusals, else the generic text).
const SFailureRow kProfileFailures[] = {
    {"described-500", "kind=refuse&status=500&description=점검 중입니다&path=vidiziv.azi/ieum/&count=1",
     u"점검 중입니다"},
    {"described-410", "kind=refuse&status=410&description=탈퇴한 회원&path=vidiziv.azi/ieum/&count=1",
     u"탈퇴한 회원"},
    {"other-status", "kind=refuse&status=404&description=없는 회원&path=vidiziv.azi/ieum/&count=1", kGeneric},
    {"malformed", "kind=malformed&path=vidiziv.azi/ieum/&count=1", kGeneric},
    {"cut", "kind=cut&path=vidiziv.azi/ieum/&count=1", kGeneric},
    // No service at all (the last row).
    {"down", kServiceDown, kGeneric},
};

TEST_F(SaveContactScreen, AFailedProfileCallEndsTheOpeningAndLeavesTheOpenerUsable)
{
    for (const SFailureRow& row : kProfileFailures) {
        SCOPED_TRACE(row.name);
        // The null that OpenFor returns is expected here and dropped; the check on the top page
        // below confirms that no save screen was left standing.
        ExpectFailure(row, [this] { OpenFor(u"jiwoo"); });
        EXPECT_EQ(dynamic_cast<CSaveContactScreen*>(TopPage()), nullptr);
    }
    EXPECT_TRUE(platform::GetContactIds().empty());
}

// A 204 answer ends the opening without a word.
TEST_F(SaveContactScreen, ANoContentAnswerEndsTheOpeningQuietly)
{
    AddFault("kind=nocontent&path=vidiziv.azi/ieum/&count=1");
    EXPECT_EQ(OpenFor(u"jiwoo"), nullptr);
    EXPECT_TRUE(Manager().IsIdle());
    EXPECT_EQ(Box(), nullptr);
    EXPECT_EQ(TopPage(), m_opener);
}

// A block notice cancels the opening first: the blocked screen opens over the opener.
TEST_F(SaveContactScreen, ABlockNoticeOpensTheBlockedScreenOverTheOpener)
{
    ExpectFailure({"blocked", "kind=block&path=vidiziv.azi/ieum/&count=1", nullptr},
                  [this] { OpenFor(u"jiwoo"); });
    // The last history entry is the page directly beneath the one shown, so going back one step
    // must reach the opener.
    EXPECT_EQ(Manager().GetHistoryAt(Manager().GetHistoryCount() - 1), m_opener);
    Manager().GoBack(0, nullptr);
    Settle();
    EXPECT_EQ(TopPage(), m_opener);
}

// The profile request is one object for the whole program: a friend opened after another shows
// only what the service said about him, and a call that fails never shows the friend before.
TEST_F(SaveContactScreen, FriendsOneAfterAnotherNeverShowEachOthersValues)
{
    CSaveContactScreen* first = OpenFor(u"jiwoo");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ToUtf8(first->GetValue(CSaveContactScreen::ROW_PHONE).Str()), "010-6789-0123");
    Manager().GoBack(0, nullptr);
    Settle();

    // This friend withholds number and e-mail, so a value left over from jiwoo would show up in
    // exactly those rows.
    CSaveContactScreen* second = OpenFor(u"hyunwoo");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(ToUtf8(second->GetValue(CSaveContactScreen::ROW_NAME).Str()), "최현우");
    EXPECT_EQ(ToUtf8(second->GetValue(CSaveContactScreen::ROW_PHONE).Str()), "비공개");
    EXPECT_EQ(ToUtf8(second->GetValue(CSaveContactScreen::ROW_EMAIL).Str()), "비공개");
    Manager().GoBack(0, nullptr);
    Settle();

    // jiwoo again, then seoyeon's call cut off half way: nothing of jiwoo may pass for seoyeon.
    ASSERT_NE(OpenFor(u"jiwoo"), nullptr);
    Manager().GoBack(0, nullptr);
    Settle();
    // Added only after jiwoo has loaded, and for one call, so it strikes seoyeon's profile alone.
    AddFault("kind=cut&path=vidiziv.azi/ieum/&count=1");
    EXPECT_EQ(OpenFor(u"seoyeon"), nullptr);
    EXPECT_EQ(BoxText(), kGeneric);
    // After jiwoo's call the shared request held a full answer with a number, so a status of 200
    // or a filled number here would be his.
    EXPECT_NE(GetSharedProfileRequest().GetStatus(), 200);
    EXPECT_TRUE(GetSharedProfileRequest().GetProfile().profile_cellphone.IsEmpty());
    Tap(FindByText(u"확인"));
    EXPECT_EQ(TopPage(), m_opener);
}

TEST_F(SaveContactScreen, AnArgumentWithoutAFriendEndsTheOpeningWithoutACall)
{
    struct SArgumentCase
    {
        const char* what;
        SSaveContactOpening opening;
    };
    // Each of the last two cases spoils one field and keeps the other valid, so neither check can
    // hide behind the other.
    const SArgumentCase cases[] = {
        {"no friend given", {}},
        {"an unknown kind", {.kind = static_cast<ESaveContactKind>(12), .memberId = u"jiwoo"}},
        {"an empty member id", {.kind = ESaveContactKind::FromFriendList, .memberId = u""}},
    };
    for (const SArgumentCase& item : cases) {
        SCOPED_TRACE(item.what);
        // The opening succeeds as far as the manager is concerned, yet the opener must still be on
        // top afterwards.
        EXPECT_TRUE(OpenAndSettle(new CSaveContactScreen(item.opening), nullptr));
        EXPECT_TRUE(Manager().IsIdle());
        EXPECT_EQ(TopPage(), m_opener);
    }
    // Searches every call for the profile path instead of expecting no calls at all, since the
    // fixture's login and opener come before this test's own steps.
    for (const std::string& call : ReceivedCalls()) {
        EXPECT_EQ(call.find("vidiziv.azi/ieum"), std::string::npos) << call;
    }
}

} // namespace
