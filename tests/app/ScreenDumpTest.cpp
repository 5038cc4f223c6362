// What the script line dump writes: the shown pages' controls in tree order with their class, id,
// parent, screen rectangle, shown text and pictures, then the texts of the message boxes shown
// since the last dump, which the message boxes report as they are shown.
#include "app/ScreenDump.h"
#include "ControlTreePage.h"
#include "MainWindowFixture.h"
#include "app/ControlDescription.h"
#include "app/ShownTextLog.h"

#include "shell/ImageResourceStore.h"
#include "ui/EditField.h"
#include "ui/ImageButton.h"
#include "ui/ImageCheckBox.h"
#include "ui/Label.h"
#include "ui/MessageBoxes.h"
#include "ui/NoticeHelper.h"
#include "ui/RowList.h"
#include "ui/ScrollView.h"
#include "ui/TextButton.h"
#include "ui/TextModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr COLORREF kGrey = RGB(0xF3, 0xF3, 0xF3);

// Pictures fetched here belong to the store, which is what lets the dump name them by id. A CImage
// created by a test has no such id and is left out.
CImage* GetStoreImage(int id)
{
    return CImageResourceStore::GetInstance()->GetImage(id, kGrey);
}

// Starts each test with the main window open and one empty CControlTreePage shown; the tests add
// their own controls or boxes to it.
class ScreenDump : public MainWindow
{
protected:
    // The base fixture is set up first and the window opened before a page goes into it. Pump then
    // handles the queued messages, so the tests begin with the opening done.
    void SetUp() override
    {
        MainWindow::SetUp();
        Open();
        m_page = new CControlTreePage;
        Screens().OpenScreen(m_page, nullptr);
        Pump();
    }

    CControlTreePage* m_page = nullptr; // not owned: the navigation manager's
};

// Rectangles are left, top, right, bottom on the screen. The page starts at y 52, so a control's
// screen top is 52 plus its own top and those of its parents.
TEST_F(ScreenDump, WritesThePageAndItsControlsInTreeOrderWithScreenRectsTextsAndPictures)
{
    // Local 0 to 72 becomes 52 to 124 on the screen.
    auto* bar = m_page->Place<CContainer>(nullptr, 1, 0, 0, 480, 72);
    // A child of the bar: its local top 10 plus the bar's 0 plus the page's 52 gives 62, and its
    // bottom 60 gives 112.
    auto* ok = m_page->Place<CTextButton>(bar, 2, 10, 10, 110, 60);
    ok->m_caption = u"확인";
    // Two pictures are set, but the dump lists just the one being shown, here 813.
    ok->SetImages(GetStoreImage(813), GetStoreImage(814), nullptr, nullptr);
    auto* title = m_page->Place<CLabel>(bar, 3, 120, 10, 360, 60);
    // The quotes and the line break must come out escaped, or the dump would not be valid JSON.
    title->m_text = u"say \"hi\"\nbye";
    auto* password = m_page->Place<CEditField>(nullptr, 4, 0, 80, 240, 120);
    password->SetPasswordMode(true);
    // Eight characters become eight dots in the dump, so the password itself does not reach the
    // file.
    password->SetText(u"secret12");
    auto* empty = m_page->Place<CEditField>(nullptr, 5, 240, 80, 480, 120);
    // With no text and no focus the field draws its hint, and the dump reports that as its text.
    empty->SetHintText(u"터치하세요");
    // A view scrolled 40 points down its content.
    auto* view = m_page->Place<CScrollView>(nullptr, 6, 0, 140, 480, 340);
    // Made without a place on the page, then linked by hand in both directions: the view needs its
    // content, and the content needs its parent for the id and the screen position.
    auto* content = m_page->Make<CContainer>(7, 0, 0, 480, 600);
    view->m_content = content;
    content->m_parent = view;
    // The offset moves the content up. The view's top is 140 + 52 = 192, so the content starts at
    // 192 - 40 = 152 and the label inside it at 152 + 50 = 202. The content's rectangle is not
    // clipped to the view: it runs on to 752.
    view->m_offset = 40;
    m_page->Place<CLabel>(content, 8, 0, 50, 480, 90)->m_text = u"줄";
    // Placed with no height. Two rows of 50 stretch it from 392 to 492, which the expected
    // rectangle checks.
    auto* rows = m_page->Place<CRowList>(nullptr, 9, 0, 340, 480, 340);
    rows->m_rowHeight = 50;
    for (const int id : {10, 11}) {
        // Each row is made at 0, 0 and gets its position from the list: the first lands at 392,
        // the second at 392 + 50 = 442.
        auto* row = m_page->Make<CLabel>(id, 0, 0, 480, 50);
        row->m_text = id == 10 ? u"첫째" : u"둘째";
        rows->AddRow(row);
    }
    auto* box = m_page->Place<CImageCheckBox>(nullptr, 13, 0, 450, 45, 495);
    box->SetImages(GetStoreImage(817), GetStoreImage(818), nullptr, nullptr);
    // Checked, the box shows its second picture, so 818 is expected rather than 817.
    box->SetChecked(1, 0);

    // The page's id is read from the page and spliced into the expected text wherever a control
    // names the page as its parent.
    const std::string page = std::to_string(m_page->m_id);
    // The message texts are passed in directly, so no box has to be shown here. Comparing the
    // entire string also pins down the key order, the indentation and the commas, so a change to
    // any of them must be made here too.
    EXPECT_EQ(
        DescribeShownPages(Screens(), {u"첫 알림", u"둘째\t알림"}),
        "{\n"
        "  \"class\": \"CControlTreePage\",\n"
        "  \"controls\": [\n"
        "    {\"class\": \"CControlTreePage\", \"id\": " +
            page +
            ", \"parent\": null, \"rect\": [0, 52, 480, 800], \"text\": \"\", \"images\": []},\n"
            "    {\"class\": \"CContainer\", \"id\": 1, \"parent\": " +
            page +
            ", \"rect\": [0, 52, 480, 124], \"text\": \"\", \"images\": []},\n"
            "    {\"class\": \"CTextButton\", \"id\": 2, \"parent\": 1, \"rect\": [10, 62, 110, 112], "
            "\"text\": "
            "\"확인\", \"images\": [813]},\n"
            "    {\"class\": \"CLabel\", \"id\": 3, \"parent\": 1, \"rect\": [120, 62, 360, 112], \"text\": "
            "\"say \\\"hi\\\"\\nbye\", \"images\": []},\n"
            "    {\"class\": \"CEditField\", \"id\": 4, \"parent\": " +
            page +
            ", \"rect\": [0, 132, 240, 172], \"text\": \"●●●●●●●●\", \"images\": []},\n"
            "    {\"class\": \"CEditField\", \"id\": 5, \"parent\": " +
            page +
            ", \"rect\": [240, 132, 480, 172], \"text\": \"터치하세요\", \"images\": []},\n"
            "    {\"class\": \"CScrollView\", \"id\": 6, \"parent\": " +
            page +
            ", \"rect\": [0, 192, 480, 392], \"text\": \"\", \"images\": []},\n"
            "    {\"class\": \"CContainer\", \"id\": 7, \"parent\": 6, \"rect\": [0, 152, 480, 752], "
            "\"text\": "
            "\"\", \"images\": []},\n"
            "    {\"class\": \"CLabel\", \"id\": 8, \"parent\": 7, \"rect\": [0, 202, 480, 242], \"text\": "
            "\"줄\", \"images\": []},\n"
            "    {\"class\": \"CRowList\", \"id\": 9, \"parent\": " +
            page +
            ", \"rect\": [0, 392, 480, 492], \"text\": \"\", \"images\": []},\n"
            "    {\"class\": \"CLabel\", \"id\": 10, \"parent\": 9, \"rect\": [0, 392, 480, 442], \"text\": "
            "\"첫째\", \"images\": []},\n"
            "    {\"class\": \"CLabel\", \"id\": 11, \"parent\": 9, \"rect\": [0, 442, 480, 492], \"text\": "
            "\"둘째\", \"images\": []},\n"
            "    {\"class\": \"CImageCheckBox\", \"id\": 13, \"parent\": " +
            page +
            ", \"rect\": [0, 502, 45, 547], \"text\": \"\", \"images\": [818]}\n"
            "  ],\n"
            "  \"texts_shown\": [\"첫 알림\", \"둘째\\t알림\"]\n"
            "}\n");
}

TEST_F(ScreenDump, AnOverlayFollowsThePageBelowItAndTheTextsOfTheBoxesShownAreListed)
{
    // Created before the first box, since a box reports its text at the moment it is shown and a
    // later log would miss it.
    CShownTextLog log;
    ShowMessageBox(nullptr, nullptr, u"저장되었습니다.", nullptr, MSGBOX_BUTTONS_OK);
    Pump();
    CNoticeHelper notices;
    // The question and its detail are reported as one text with a line break between them, not as
    // two entries.
    notices.AskWithDetail(nullptr, nullptr, u"이음을 신청할까요?", u"상대가 수락하면 이음이 됩니다.");
    Pump();
    // The page and two boxes. The test stops here if the count differs, because positions 1 and 2
    // are used below.
    ASSERT_EQ(Screens().GetShownCount(), 3);
    EXPECT_EQ(log.GetTexts(),
              (std::vector<std::u16string>{u"저장되었습니다.",
                                           u"이음을 신청할까요?\n상대가 수락하면 이음이 됩니다."}));

    const std::string dump = DescribeShownPages(Screens(), log.GetTexts());
    // The bottom page names the screen; each page comes with its parent null, the boxes in the
    // order shown, and each box's buttons have the box as their parent.
    EXPECT_EQ(dump.rfind("{\n  \"class\": \"CControlTreePage\",\n", 0), 0u) << dump;
    // Position 0 is the page at the bottom, so position 1 is the box shown first. The id is taken
    // from the live box.
    const std::string first =
        "{\"class\": \"CMessageBox\", \"id\": " + std::to_string(Screens().GetShownAt(1)->m_id) +
        ", \"parent\": null, \"rect\": [0, 52, 480, 800]";
    const std::string second =
        "{\"class\": \"CMessageBox\", \"id\": " + std::to_string(Screens().GetShownAt(2)->m_id) +
        ", \"parent\": null";
    const std::size_t firstAt = dump.find(first);
    ASSERT_NE(firstAt, std::string::npos) << dump;
    // Searching onward from the first box proves the order as well as the presence of the second.
    EXPECT_NE(dump.find(second, firstAt), std::string::npos) << dump;
    // Ties the OK button to the first box through the parent id, along with its screen rectangle
    // and caption.
    EXPECT_NE(dump.find("\"parent\": " + std::to_string(Screens().GetShownAt(1)->m_id) +
                        ", \"rect\": [53, 475, 428, 547], \"text\": \"확인\""),
              std::string::npos)
        << dump;
    EXPECT_NE(
        dump.find("  \"texts_shown\": [\"저장되었습니다.\", \"이음을 신청할까요?\\n상대가 수락하면 이음이 "
                  "됩니다.\"]\n}\n"),
        std::string::npos)
        << dump;
}

TEST(ShownTextLog, ListensWhileItLivesAndNoBoxNeedsAListener)
{
    EXPECT_EQ(GetShownTextListener(), nullptr);
    // With no listener the text is simply dropped: it must neither fail nor turn up in the log
    // created afterwards.
    ReportShownText(u"아무도 듣지 않음");
    {
        // The log registers itself on construction. Leaving this block destroys it, and the last
        // check makes sure that it unregistered, so no pointer to a dead log remains.
        CShownTextLog log;
        EXPECT_EQ(GetShownTextListener(), &log);
        ReportShownText(u"하나");
        ReportShownText(u"둘");
        EXPECT_EQ(log.GetTexts(), (std::vector<std::u16string>{u"하나", u"둘"}));
        log.Clear();
        EXPECT_TRUE(log.GetTexts().empty());
    }
    EXPECT_EQ(GetShownTextListener(), nullptr);
}

struct EditFieldRow
{
    const char16_t* name;
    bool password;
    bool focused;
    const char16_t* text;
    const char16_t* shown;
};

// Runs once per row, each time with a new field that sits on no page.
class EditFieldText : public testing::TestWithParam<EditFieldRow>
{};

TEST_P(EditFieldText, IsWhatTheFieldDraws)
{
    const EditFieldRow& row = GetParam();
    CEditField field;
    // Every row gets the hint, so the focused empty row proves that focus hides it rather than
    // that none was set.
    field.SetHintText(u"터치하세요");
    field.SetPasswordMode(row.password);
    field.SetText(row.text);
    // Focus is set straight on the model, so the field needs neither a window nor a pen press.
    field.GetModel()->SetFocused(row.focused);
    // The caret after the last character: the field itself draws that one in clear for a moment.
    field.GetModel()->SetCaret(static_cast<int>(std::u16string(row.text).size()), 0);
    EXPECT_EQ(GetShownText(&field), std::u16string(row.shown));
}

// The hint is chosen before any masking: an empty password field shows it in clear. A password of
// nine characters gives nine dots.
INSTANTIATE_TEST_SUITE_P(
    Fields, EditFieldText,
    testing::Values(EditFieldRow{u"typed", false, false, u"minji@orivo.test", u"minji@orivo.test"},
                    EditFieldRow{u"empty, unfocused: the hint", false, false, u"", u"터치하세요"},
                    EditFieldRow{u"empty, focused: nothing", false, true, u"", u""},
                    EditFieldRow{u"a password, every character masked", true, true, u"minji1234",
                                 u"●●●●●●●●●"},
                    EditFieldRow{u"an empty password field: the hint", true, false, u"", u"터치하세요"}));

TEST_F(ScreenDump, ClassesAndPicturesAreThoseTheMemberSees)
{
    // This page is never opened: naming its class needs nothing but the object.
    CControlTreePage page;
    EXPECT_EQ(DescribeControlClass(&page), "CControlTreePage");
    // A null page yields a fixed text, so a caller may describe the current page without checking
    // for one first.
    EXPECT_EQ(DescribePage(nullptr), "no page");

    CImageButton tab;
    EXPECT_TRUE(GetShownImageIds(&tab).empty());
    // Two pictures are set and the first is reported, as the button is neither pressed nor forced.
    tab.SetImages(GetStoreImage(122), GetStoreImage(123), nullptr, nullptr);
    EXPECT_EQ(GetShownImageIds(&tab), (std::vector<int>{122}));
    // The tab bar shows its selected tab through a forced picture.
    tab.SetForcedImage(GetStoreImage(125));
    // The forced picture replaces the set ones in the answer; it is not added to them.
    EXPECT_EQ(GetShownImageIds(&tab), (std::vector<int>{125}));

    CImageCheckBox box;
    box.SetImages(GetStoreImage(817), GetStoreImage(818), nullptr, nullptr);
    // Unchecked, the box shows its first picture. The checked case, 818, is covered by the large
    // dump test above.
    EXPECT_EQ(GetShownImageIds(&box), (std::vector<int>{817}));
    // A picture the store did not hand out is left out.
    CLabel label;
    CImage own;
    label.m_image = &own;
    EXPECT_TRUE(GetShownImageIds(&label).empty());
}

} // namespace
