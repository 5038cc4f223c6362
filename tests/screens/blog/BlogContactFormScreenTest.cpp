// The blog contact form against the local service and the phone's contacts store: the blog's
// profile row by row, the ticked values written as one contact and read back from the store, the
// rule that a number, an address or the blog address must be ticked, one contact however often
// save is tapped, the contacts application started after the question, and every failure of the
// profile call.
#include "BlogProfileFixture.h"

#include "screens/common/AnswerPolicy.h"
#include "ui/ImageCheckBox.h"
#include "ui/MessageBox.h"

#include "platform/Time.h"

#include "support/PhoneDatabase.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using ERow = CContactForm::ERow;

// Written() prints an id as eight upper-case hex digits, so kName turns up in the expected lines
// as "0080001F". An id changed here has to change in the STickCase table too.
constexpr CEPROPID kName = 0x0080001F;
constexpr CEPROPID kMobile = 0x0096001F;
constexpr CEPROPID kEmail = 0x0090001F;
constexpr CEPROPID kWebPage = 0x00A7001F;
constexpr CEPROPID kBirthday = 0x00F00040;
// The whole box text is compared with this, and the refusal test also uses it to tell the
// question, answered with "아니오", from a notice closed with "확인".
constexpr const char16_t* kSavedQuestion =
    u"필로 콘택트에 추가되었습니다. 지금 필로 콘택트에서 확인하시겠습니까?";
constexpr const char16_t* kNothingTicked = u"이름+휴대폰 혹은 이름+이메일 하나는선택하셔야합니다.";
constexpr const char16_t* kGeneric = kServiceUnavailableTabbedText;
constexpr const char16_t* kMenuOff =
    u"해당 메뉴를 사용하지 않고 계십니다. 메뉴 사용설정은 유선 블로그를 통해 하실 수 있습니다.";

class BlogContactForm : public CBlogProfileFixture
{
public:
    // A failed ASSERT in here returns from Tick() alone, not from the test that called it, so the
    // test still goes on to save with the row unticked.
    void Tick(CBlogContactFormScreen* screen, ERow row)
    {
        CImageCheckBox* box = screen->GetCheckBox(row);
        ASSERT_NE(box, nullptr);
        Tap(box);
        ASSERT_TRUE(box->IsChecked()) << row;
    }
    // Taps the title bar's right button without looking whether a message box is open, which is
    // what lets a test tap save again over the question.
    void Save(CPage* screen) { Tap(&Bar(screen)->m_rightButton); }
    // The properties of the one contact written, by id, as "id=value"; the ids asked for only.
    std::vector<std::string> Written(const std::vector<CEPROPID>& ids)
    {
        std::vector<std::string> found;
        const std::vector<platform::CContactWrite> writes = Writes();
        // Any count but one gives a single line such as "writes: 2". It can't equal an expected
        // list of properties, so the comparison fails and its message shows the count.
        if (writes.size() != 1) {
            return {"writes: " + std::to_string(writes.size())};
        }
        // The properties are the outer loop, so the lines come in the order they were written, not
        // the order of ids. The expected lists must keep that order, and a property written twice
        // would appear twice.
        for (const platform::CContactProperty& property : writes[0].properties) {
            for (CEPROPID id : ids) {
                if (property.id == id) {
                    char name[16];
                    std::snprintf(name, sizeof(name), "%08X", static_cast<unsigned>(id));
                    found.push_back(std::string(name) + "=" + DescribeContactProperty(property));
                }
            }
        }
        return found;
    }
    // The member id the contact-type database keeps for the one contact in the phone's store.
    std::string StoredMemberId()
    {
        // Goes from the store to the database: the id of the sole contact is the key for the OVOID
        // column. With no contact or several there is no single key, so the count is returned as
        // text and fails the comparison.
        const std::vector<CEOID> saved = platform::GetContactIds();
        if (saved.size() != 1) {
            return "contacts: " + std::to_string(saved.size());
        }
        CRawDatabase types(CTemporaryProgramFolder::PhonePath("ovpims"));
        const std::vector<std::string> value =
            types.Column("select OV_TID from TELEPHONETYPE where OVOID = " + std::to_string(saved[0]) + ";");
        // A contact without a row in the table gives "none", which differs from the expected
        // member id. If there are several rows, the first one counts.
        return value.empty() ? "none" : value[0];
    }
};

// values holds four texts for five rows, because the birthday is not a fixed text: the test reads
// it from the screen and appends it. Both lists are indexed by row number, so their order must
// follow ERow.
struct SFormCase
{
    const char16_t* blog;
    const char16_t* owner;
    std::vector<std::string> values; // as the rows show them
    std::vector<bool> boxesShown;    // name, number, e-mail, blog, birthday
};

TEST_F(BlogContactForm, ShowsTheBlogsProfileRowByRowWithBoxesOnlyForWhatCanBeSaved)
{
    const SFormCase cases[] = {
        {u"aseoyeon",
         u"seoyeon",
         {"박서연", "010-4567-8901", "seoyeon@orivo.test", "http://api.orivo.test/blog/aseoyeon"},
         {true, true, true, true, true}},
        // The number kept private comes empty; the e-mail address private.
        {u"ahyunwoo",
         u"hyunwoo",
         {"최현우", "내용없음", "비공개", "http://api.orivo.test/blog/ahyunwoo"},
         {true, false, false, true, true}},
    };
    const char* const captions[] = {"이름", "전화번호", "이메일", "블로그", "생일"};
    for (const SFormCase& item : cases) {
        SCOPED_TRACE(ToUtf8(item.blog));
        CBlogContactFormScreen* screen = OpenForm(item.blog, item.owner);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(ServiceCalls().back(), "GET /blog.svc/" + ToUtf8(item.blog) + "/profile");
        EXPECT_EQ(ToUtf8(Bar(screen)->m_title.m_text.Str()), "필로 콘택트 추가");
        // The direct children are compared first, without their own children. The rows hang under
        // the scroll view's m_content and are compared further down.
        std::vector<std::string> page;
        for (const SControlRow& row : DumpChildren(screen)) {
            page.push_back(FormatRow(row, 0));
        }
        EXPECT_EQ(page, (std::vector<std::string>{"CTitleBar 1 (0,0,480,72) \"\" #0",
                                                  "CScrollView 3 (0,72,480,676) \"\" #0"}));

        // The birthday: year, month and day without separators.
        const std::string birthday = ToUtf8(screen->GetValue(CContactForm::ROW_BIRTHDAY).Str());
        // Just the form of the birthday can be checked here, eight digits. Appending the same text
        // to values then makes the tree comparison prove that the row's label shows what
        // GetValue() returns.
        EXPECT_EQ(birthday.size(), 8u) << birthday;
        EXPECT_EQ(birthday.find_first_not_of("0123456789"), std::string::npos) << birthday;
        std::vector<std::string> values = item.values;
        values.push_back(birthday);

        std::vector<std::string> expected = {
            "CContainer 7 (0,1,480,76) \"\" #0",
            "  CLabel 5 (0,0,100,75) \"" + values[0] + "\" #260",
            "  CLabel 5 (100,0,430,75) \"님을 PiloContacts에 저장합니다.\" #0",
        };
        for (int row = 0; row < CContactForm::ROW_COUNT; ++row) {
            // Rows are 75 high with a gap of 1, and the sentence with the name takes the first
            // place at 1 to 76. So row 0 runs from 77 to 152 and row 4 from 381 to 456.
            const int top = 1 + 76 * (row + 1);
            expected.push_back("CContainer 7 (0," + std::to_string(top) + ",480," + std::to_string(top + 75) +
                               ") \"\" #0");
            // An image-less button under the caption, first in the row.
            expected.push_back("  CImageButton 8 (0,0,110,71) \"\" #0");
            expected.push_back("  CLabel 9 (21,0,131,71) \"" + std::string(captions[row]) + "\" #0");
            expected.push_back("  CLabel 9 (131,0,411,71) \"" + values[static_cast<std::size_t>(row)] +
                               "\" #0");
            // The boxes' ids run from 300 to 304 in row order. The name's box ends in #3 where the
            // others end in #2, yet the loop below expects IsChecked() to be false for it as well.
            expected.push_back("  CImageCheckBox " + std::to_string(300 + row) + " (421,17,466,62) \"\" #" +
                               (row == 0 ? "3" : "2"));
        }
        // The cast gives null both when no control has the id and when it is of another class, so
        // one assertion covers both before m_content is used.
        auto* view = dynamic_cast<CScrollView*>(FindById(CContactForm::kScrollViewId, screen));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(DumpTree(view->m_content), expected);
        // The expected tree lists a box in all five rows for both blogs, so the dump does not tell
        // a hidden box from a shown one. m_visible has to be checked separately.
        for (int row = 0; row < CContactForm::ROW_COUNT; ++row) {
            SCOPED_TRACE(captions[row]);
            CImageCheckBox* box = screen->GetCheckBox(row);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->m_visible != 0, item.boxesShown[static_cast<std::size_t>(row)]);
            EXPECT_FALSE(box->IsChecked());
        }
        // Row numbers just outside the range, -1 and ROW_COUNT, must give null and not a
        // neighbouring box.
        EXPECT_EQ(screen->GetCheckBox(-1), nullptr);
        EXPECT_EQ(screen->GetCheckBox(CContactForm::ROW_COUNT), nullptr);
        Screenshot("blog-contact-form-" + ToUtf8(item.blog));
        // Each case opens its form over the opener, so this one has to be left before the next
        // blog is opened.
        Manager().GoBack(0, nullptr);
        Settle();
        ASSERT_EQ(TopPage(), m_opener);
    }
}

// No case ticks the name, and yet each one expects it: the name is written along with whatever is
// ticked. The number loses its hyphens on the way, "010-4567-8901" on the form becoming
// "01045678901" in the contact.
struct STickCase
{
    const char* what;
    std::vector<ERow> ticked;
    std::vector<std::string> written; // the name, number, e-mail, web page and birthday written
};

TEST_F(BlogContactForm, WritesTheTickedValuesAsOneContactWithTheOwnersMemberId)
{
    const std::vector<CEPROPID> ids = {kName, kMobile, kEmail, kWebPage, kBirthday};
    const STickCase cases[] = {
        {"every value",
         {CContactForm::ROW_PHONE, CContactForm::ROW_EMAIL, CContactForm::ROW_WEB_ADDRESS,
          CContactForm::ROW_BIRTHDAY},
         {"0080001F=박서연", "0096001F=01045678901", "0090001F=seoyeon@orivo.test",
          "00A7001F=http://api.orivo.test/blog/aseoyeon", "00F00040=birthday"}},
        // The blog address alone is a way to reach her.
        {"the blog address alone",
         {CContactForm::ROW_WEB_ADDRESS},
         {"0080001F=박서연", "00A7001F=http://api.orivo.test/blog/aseoyeon"}},
        {"the number and the birthday",
         {CContactForm::ROW_PHONE, CContactForm::ROW_BIRTHDAY},
         {"0080001F=박서연", "0096001F=01045678901", "00F00040=birthday"}},
    };
    for (const STickCase& item : cases) {
        SCOPED_TRACE(item.what);
        // StoredMemberId() needs exactly one contact in the store, so the one saved by the
        // previous case has to go first.
        platform::ClearDeviceContacts();
        CBlogContactFormScreen* screen = OpenForm(u"aseoyeon", u"seoyeon");
        ASSERT_NE(screen, nullptr);
        // Her birthday is today, in the year she was born: "YYYYMMDD" read as that day.
        const CString birthText = screen->GetValue(CContactForm::ROW_BIRTHDAY);
        ASSERT_EQ(birthText.GetLength(), 8);
        // Puts the date into the form the written property is described in: "19980412" would
        // become "1998-04-12". The length is asserted first because the three pieces are cut at
        // fixed places.
        const std::string birthday = ToUtf8(birthText.Mid(0, 4).Str()) + "-" +
                                     ToUtf8(birthText.Mid(4, 2).Str()) + "-" +
                                     ToUtf8(birthText.Mid(6, 2).Str());
        for (ERow row : item.ticked) {
            Tick(screen, row);
        }
        Save(screen);
        EXPECT_EQ(BoxText(), kSavedQuestion);
        EXPECT_EQ(Box()->GetTitle(), CString(u"필로 콘택트 추가"));
        std::vector<std::string> expected = item.written;
        for (std::string& line : expected) {
            // "birthday" in the table is a placeholder, since the date is known only once the form
            // is open. Cases that do not list it pass through unchanged.
            if (line == "00F00040=birthday") {
                line = "00F00040=" + birthday;
            }
        }
        // The question is still unanswered here, so this also shows that the contact is written
        // before the member chooses. "아니오" declines the contacts application and does not undo the
        // save.
        EXPECT_EQ(Written(ids), expected);
        EXPECT_EQ(StoredMemberId(), "seoyeon");
        Tap(FindByText(u"아니오"));
        Settle();
        EXPECT_EQ(TopPage(), m_opener);
        EXPECT_TRUE(m_driver.GetLaunches().empty());
    }
}

// A second tap on save while the question is open, and a third after it, write nothing more.
TEST_F(BlogContactForm, TheContactIsWrittenOnceWhateverTheMemberTaps)
{
    CBlogContactFormScreen* screen = OpenForm(u"aseoyeon", u"seoyeon");
    ASSERT_NE(screen, nullptr);
    Tick(screen, CContactForm::ROW_PHONE);
    Save(screen);
    Save(screen);
    ASSERT_EQ(BoxText(), kSavedQuestion);
    Save(screen);
    // Both counts are needed: the first covers the writes made, the second what the store holds. A
    // repeated write that ended in the same contact would show in the first alone.
    EXPECT_EQ(Writes().size(), 1u);
    EXPECT_EQ(platform::GetContactIds().size(), 1u);
    Screenshot("blog-contact-form-saved");
}

// Yes starts the contacts application with the member's id, even when one runs; either answer
// goes back.
TEST_F(BlogContactForm, AYesStartsTheContactsApplicationWithTheMembersId)
{
    CBlogContactFormScreen* screen = OpenForm(u"aseoyeon", u"seoyeon");
    ASSERT_NE(screen, nullptr);
    Tick(screen, CContactForm::ROW_EMAIL);
    Save(screen);
    Tap(FindByText(u"예"));
    Settle();
    EXPECT_EQ(TopPage(), m_opener);
    const std::vector<platform::CProgramLaunch> launches = m_driver.GetLaunches();
    ASSERT_EQ(launches.size(), 1u);
    // The launch may name the program with its folder, so the file name is searched for within the
    // text.
    EXPECT_NE(ToUtf8(launches.back().program).find("PiloContact.exe"), std::string::npos)
        << ToUtf8(launches.back().program);
    // The argument is the id of the member using the phone, not "seoyeon", whose profile was
    // saved.
    EXPECT_EQ(ToUtf8(launches.back().parameters), "minji");
}

struct SRefusedSave
{
    const char* what;
    std::vector<ERow> ticked;
    bool removeProgram;
    bool refuseWrites;
    const char16_t* text;
};

// Each case has two rounds on the same form: a save that is refused and leaves no contact, then
// another after the obstacle is removed, showing that the refusal did not use up the one save the
// form allows.
TEST_F(BlogContactForm, ASaveThatCannotHappenSaysWhyAndKeepsTheForm)
{
    const SRefusedSave cases[] = {
        {"nothing ticked", {}, false, false, kNothingTicked},
        // The birthday alone is no way to reach her.
        {"the birthday alone", {CContactForm::ROW_BIRTHDAY}, false, false, kNothingTicked},
        {"the contacts application missing",
         {CContactForm::ROW_PHONE},
         true,
         false,
         u"해당 프로그램이 설치되지 않았습니다. \n 홈 바탕화면에서 아이콘을 터치해 주세요."},
        {"the store refusing", {CContactForm::ROW_PHONE}, false, true, u"필로 콘택트에 추가되지 않았습니다."},
    };
    for (const SRefusedSave& item : cases) {
        SCOPED_TRACE(item.what);
        CBlogContactFormScreen* screen = OpenForm(u"aseoyeon", u"seoyeon");
        ASSERT_NE(screen, nullptr);
        for (ERow row : item.ticked) {
            Tick(screen, row);
        }
        // The program is removed after the form has opened, so its absence is met by the save and
        // not by the opening.
        if (item.removeProgram) {
            RemoveContactsProgram();
        }
        platform::RefuseContactWrites(item.refuseWrites);
        Save(screen);
        EXPECT_EQ(BoxText(), item.text);
        // This holds for the missing program too: although the application is started only after
        // the question, its absence already keeps the contact from being stored.
        EXPECT_TRUE(platform::GetContactIds().empty());
        Tap(FindByText(u"확인"));
        EXPECT_EQ(TopPage(), screen);
        // The form can be saved again once the cause is gone.
        platform::RefuseContactWrites(false);
        InstallContactsProgram();
        // With nothing ticked there is no obstacle to remove, so a second save would just repeat
        // the first round.
        if (!item.ticked.empty()) {
            Save(screen);
            // The birthday alone is refused again, because what is ticked has not changed. The
            // missing program and the refusing store now lead to the question.
            EXPECT_EQ(BoxText(), item.ticked.size() == 1 && item.ticked[0] == CContactForm::ROW_BIRTHDAY
                                     ? std::u16string(kNothingTicked)
                                     : std::u16string(kSavedQuestion));
            Tap(FindByText(Box() != nullptr && BoxText() == kSavedQuestion ? u"아니오" : u"확인"));
            Settle();
        }
        // Answering the question has already gone back to the opener, while a notice leaves the
        // form open. So the form is left by hand in the two cases that end on kNothingTicked.
        if (TopPage() == screen) {
            Manager().GoBack(0, nullptr);
            Settle();
        }
        // The next case expects an empty store after its refused save, and the successful retry
        // above has just filled it.
        platform::ClearDeviceContacts();
    }
}

// The profile call: the service's refusals show its description, a blog whose menu is off its
// own text, everything else the generic text; the block notice opens the blocked screen.
const SFailureRow kProfileFailures[] = {
    {"503-described", "kind=refuse&status=503&description=닫혀 있습니다", u"닫혀 있습니다"},
    {"306-described", "kind=refuse&status=306&description=옮겨졌습니다", u"옮겨졌습니다"},
    {"400-described", "kind=refuse&status=400&description=잘못된 요청", u"잘못된 요청"},
    {"401-described", "kind=refuse&status=401&description=다시 로그인", u"다시 로그인"},
    {"503-bare", "kind=bare&status=503", kGeneric},
    {"204", "kind=nocontent", kGeneric},
    {"403", "kind=refuse&status=403&description=다른 말", kMenuOff},
    {"500-described", "kind=refuse&status=500&description=점검 중", kGeneric},
    {"404-bare", "kind=bare&status=404", kGeneric},
    {"malformed", "kind=malformed", kGeneric},
    {"cut", "kind=cut", kGeneric},
    {"late", "kind=late&delay=12000", kGeneric, nullptr, true},
    {"blocked", "kind=block", nullptr},
};

TEST_F(BlogContactForm, EveryFailureOfTheProfileCallEndsTheOpening)
{
    // The fault is tied to the path of the profile call, so the path must match the blog id opened
    // below.
    for (const SFailureRow& row : WithPath(kProfileFailures, "blog.svc/aseoyeon/profile")) {
        SCOPED_TRACE(row.name);
        ExpectFailure(row, [this] {
            Manager().OpenScreen(
                new CBlogContactFormScreen({.ownerHomeId = u"seoyeon", .blogId = u"aseoyeon"}), nullptr);
            Pump();
        });
        // A null text marks the blocked row. There the form is not dropped but lies directly under
        // the blocked screen, as the last entry of the history.
        if (row.text == nullptr) {
            EXPECT_TRUE(IsScreenOfClass(Manager().GetHistoryAt(Manager().GetHistoryCount() - 1),
                                        u"CBlogContactFormScreen"));
            // The service must let the member go before the way back is tried. The first GoBack()
            // then uncovers the form and the second returns to the opener, where the next row has
            // to start.
            ASSERT_FALSE(AskAdmin("POST", "release", "member=minji").empty());
            Manager().GoBack(0, nullptr);
            Settle();
            ASSERT_TRUE(IsScreenOfClass(TopPage(), u"CBlogContactFormScreen"));
            Manager().GoBack(0, nullptr);
            Settle();
        }
        EXPECT_EQ(TopPage(), m_opener);
    }
    // A service that is down concerns no single call, so this row is passed as it is, without a
    // path, and stands outside the table.
    ExpectFailure({"down", kServiceDown, kGeneric}, [this] { OpenForm(u"aseoyeon", u"seoyeon"); });
}

TEST_F(BlogContactForm, AnOpeningWithoutABlogEndsWithoutACall)
{
    // The owner's id is filled in and the blog id alone is empty, so it is the missing blog id
    // that ends the opening.
    OpenAndSettle(new CBlogContactFormScreen({.ownerHomeId = u"seoyeon", .blogId = u""}), nullptr);
    // An idle manager shows that the opening has really ended and is not still waiting behind the
    // opener.
    EXPECT_TRUE(Manager().IsIdle());
    EXPECT_EQ(TopPage(), m_opener);
    EXPECT_TRUE(ServiceCalls().empty());
}

} // namespace
