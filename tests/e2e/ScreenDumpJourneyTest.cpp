// The dump line of a script in the whole program: the login form, the form with what was typed
// into it, the data-charge notice over it, a refusal's message box, and the news after the login,
// each read back as JSON and checked against what the member sees.
#include "e2e/JourneyFixture.h"
#include "e2e/JsonValue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace journey;
using testing::Contains;

constexpr char kRefusal[] = "없는 이메일 아이디거나, 잘못된 비밀번호입니다. 확인 후 다시 시도해 주십시오.";

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string DescribeNumbers(const CJsonValue& array)
{
    std::string described;
    for (const CJsonValue& item : array.items) {
        described += (described.empty() ? "" : " ") + std::to_string(item.AsInt());
    }
    return described;
}

// "CLabel 4 in 1 at 100 69 380 104 "오리보 로그인" [813]": class, id, parent ("-" for a page),
// rectangle, text and pictures.
std::string DescribeControl(const CJsonValue& control)
{
    const CJsonValue& parent = control["parent"];
    return control["class"].text + " " + std::to_string(control["id"].AsInt()) + " in " +
           (parent.IsNull() ? std::string("-") : std::to_string(parent.AsInt())) + " at " +
           DescribeNumbers(control["rect"]) + " \"" + control["text"].text + "\" [" +
           DescribeNumbers(control["images"]) + "]";
}

class ScreenDumpJourney : public CJourneyFixture
{
protected:
    std::string DumpLine(const std::string& name) { return "dump " + m_folder.Path(name + ".json") + "\n"; }

    // The dump read back and checked for its form: the three members, every control with its six,
    // the pages in order with each control after its parent.
    CJsonValue ReadDump(const std::string& name)
    {
        CJsonValue dump;
        std::string error;
        const std::string text = ReadFile(m_folder.Path(name + ".json"));
        EXPECT_TRUE(ReadJson(text, dump, error)) << error << "\n" << text;
        EXPECT_EQ(dump.GetNames(), (std::vector<std::string>{"class", "controls", "texts_shown"}));
        EXPECT_EQ(dump["texts_shown"].kind, CJsonValue::EKind::Array);
        const std::vector<CJsonValue>& controls = dump["controls"].items;
        EXPECT_FALSE(controls.empty()) << name;
        std::set<int> pageIds;
        for (const CJsonValue& control : controls) {
            EXPECT_EQ(control.GetNames(),
                      (std::vector<std::string>{"class", "id", "parent", "rect", "text", "images"}));
            EXPECT_EQ(control["rect"].items.size(), 4u) << DescribeControl(control);
            EXPECT_EQ(control["images"].kind, CJsonValue::EKind::Array);
            if (control["parent"].IsNull()) {
                pageIds.clear();
            } else {
                EXPECT_TRUE(pageIds.count(control["parent"].AsInt()) == 1)
                    << DescribeControl(control) << " comes before its parent in " << name;
            }
            pageIds.insert(control["id"].AsInt());
        }
        if (!controls.empty()) {
            EXPECT_TRUE(controls[0]["parent"].IsNull()) << name;
            EXPECT_EQ(controls[0]["class"].text, dump["class"].text) << name;
        }
        return dump;
    }

    static std::vector<std::string> DescribeControls(const CJsonValue& dump)
    {
        std::vector<std::string> described;
        for (const CJsonValue& control : dump["controls"].items) {
            described.push_back(DescribeControl(control));
        }
        return described;
    }

    static std::vector<std::string> TextsShown(const CJsonValue& dump)
    {
        std::vector<std::string> texts;
        for (const CJsonValue& text : dump["texts_shown"].items) {
            texts.push_back(text.text);
        }
        return texts;
    }

    // The controls of that class, described, in tree order.
    static std::vector<std::string> DescribeOfClass(const CJsonValue& dump, const std::string& className)
    {
        std::vector<std::string> described;
        for (const CJsonValue& control : dump["controls"].items) {
            if (control["class"].text == className) {
                described.push_back(DescribeControl(control));
            }
        }
        return described;
    }
};

TEST_F(ScreenDumpJourney, TheLoginFormItsNoticeAndARefusalAreDumpedAsTheMemberSeesThem)
{
    Run("login", std::string("expect screen CLoginScreen\n") + DumpLine("01-form") + kTapIdField +
                     "type minji@orivo.test\n" + kTapPasswordField + "type wrong-password\n" +
                     DumpLine("02-typed") + kTapLogin + "expect screen CDataChargePopup\n" +
                     DumpLine("03-notice") + kTapNoticeOk + "expect notice " + kRefusal + "\n" +
                     DumpLine("04-refused") + DumpLine("05-again") +
                     "advance 3100\n"
                     "expect screen CLoginScreen\n"
                     "done\n");

    const CJsonValue form = ReadDump("01-form");
    EXPECT_EQ(form["class"].text, "CLoginScreen");
    EXPECT_TRUE(TextsShown(form).empty());
    const std::string page = std::to_string(form["controls"].items[0]["id"].AsInt());
    const std::vector<std::string> controls = DescribeControls(form);
    EXPECT_EQ(controls[0], "CLoginScreen " + page + " in - at 0 52 480 892 \"\" []");
    EXPECT_THAT(controls, Contains("CTitleBar 1 in " + page + " at 0 52 480 124 \"\" []"));
    EXPECT_THAT(controls, Contains("CLabel 4 in 1 at 100 69 380 104 \"오리보 로그인\" []"));
    // The login button and the two boxes are pictures; automatic login is not ticked.
    EXPECT_THAT(controls, Contains("CImageButton 3 in " + page + " at 365 151 471 299 \"\" [813]"));
    EXPECT_EQ(DescribeOfClass(form, "CImageCheckBox"),
              (std::vector<std::string>{"CImageCheckBox 6 in " + page + " at 46 305 89 348 \"\" [818]",
                                        "CImageCheckBox 9 in " + page + " at 195 305 238 348 \"\" [817]"}));
    EXPECT_EQ(DescribeOfClass(form, "CEditField"),
              (std::vector<std::string>{"CEditField 7 in " + page + " at 56 172 356 222 \"터치하세요\" []",
                                        "CEditField 8 in " + page + " at 55 240 293 290 \"터치하세요\" []"}));

    // What was typed: the id as it is, the password as the field draws it, never in clear.
    const CJsonValue typed = ReadDump("02-typed");
    std::string masked;
    for (std::size_t i = 0; i < std::string("wrong-password").size(); ++i) {
        masked += "●";
    }
    EXPECT_EQ(
        DescribeOfClass(typed, "CEditField"),
        (std::vector<std::string>{"CEditField 7 in " + page + " at 56 172 356 222 \"minji@orivo.test\" []",
                                  "CEditField 8 in " + page + " at 55 240 293 290 \"" + masked + "\" []"}));
    EXPECT_EQ(ReadFile(m_folder.Path("02-typed.json")).find("wrong-password"), std::string::npos);

    // The notice is a page of its own over the form; its two-line text comes back with its line
    // break, which the file holds escaped.
    const CJsonValue notice = ReadDump("03-notice");
    EXPECT_EQ(notice["class"].text, "CLoginScreen");
    const std::vector<std::string> pages = [&] {
        std::vector<std::string> found;
        for (const CJsonValue& control : notice["controls"].items) {
            if (control["parent"].IsNull()) {
                found.push_back(control["class"].text);
            }
        }
        return found;
    }();
    EXPECT_EQ(pages, (std::vector<std::string>{"CLoginScreen", "CDataChargePopup"}));
    const std::vector<std::string> noticeControls = DescribeControls(notice);
    EXPECT_THAT(noticeControls, Contains(testing::HasSubstr(
                                    "\"가입하신 요금제에 따라 3G망 접속시\n별도 과금이 될 수 있습니다.\"")));
    EXPECT_NE(ReadFile(m_folder.Path("03-notice.json")).find("3G망 접속시\\n별도"), std::string::npos);
    EXPECT_THAT(noticeControls, Contains(testing::MatchesRegex(
                                    "CTextButton 1 in [0-9]+ at 53 588 240 660 \"확인\" \\[24\\]")));
    EXPECT_TRUE(TextsShown(notice).empty());

    // The refusal's box over the login's progress screen; the next dump lists no text again.
    const CJsonValue refused = ReadDump("04-refused");
    EXPECT_EQ(refused["class"].text, "CLoginProgressScreen");
    EXPECT_THAT(DescribeOfClass(refused, "CMessageBox"), testing::SizeIs(1));
    EXPECT_EQ(TextsShown(refused), (std::vector<std::string>{kRefusal}));
    EXPECT_TRUE(TextsShown(ReadDump("05-again")).empty());
}

TEST_F(ScreenDumpJourney, TheNewsAreDumpedWithTheRowsInsideTheirScrollView)
{
    Run("news", LogIn("minji@orivo.test", "minji1234") + DumpLine("06-news") + "done\n");
    const CJsonValue news = ReadDump("06-news");
    EXPECT_EQ(news["class"].text, "CNotificationScreen");
    EXPECT_TRUE(TextsShown(news).empty());
    // The menu bar's four text buttons, in order.
    std::vector<std::string> menu;
    std::vector<int> tabIds;
    const CJsonValue* view = nullptr;
    const CJsonValue* guestbookRow = nullptr;
    for (const CJsonValue& control : news["controls"].items) {
        const int parent = control["parent"].IsNull() ? -1 : control["parent"].AsInt();
        if (control["class"].text == "CTextButton" && parent == 1) {
            menu.push_back(control["text"].text);
        }
        if (control["class"].text == "CImageButton" && parent == 11) {
            EXPECT_EQ(control["images"].items.size(), 1u) << DescribeControl(control);
            tabIds.push_back(control["id"].AsInt());
        }
        if (control["class"].text == "CScrollView") {
            view = &control;
        }
        if (control["text"].text == "신규 방명록 업데이트") {
            guestbookRow = &control;
        }
    }
    EXPECT_EQ(menu, (std::vector<std::string>{"알림", "새방명록", "댓글", "업뎃이음"}));
    EXPECT_EQ(tabIds, (std::vector<int>{1, 2, 3, 4}));
    ASSERT_NE(view, nullptr);
    ASSERT_NE(guestbookRow, nullptr);
    // The row lies inside the scroll view's area on the screen.
    const std::vector<CJsonValue>& outer = (*view)["rect"].items;
    const std::vector<CJsonValue>& inner = (*guestbookRow)["rect"].items;
    EXPECT_GE(inner[0].AsInt(), outer[0].AsInt());
    EXPECT_GE(inner[1].AsInt(), outer[1].AsInt());
    EXPECT_LE(inner[2].AsInt(), outer[2].AsInt());
    EXPECT_LE(inner[3].AsInt(), outer[3].AsInt());
    EXPECT_EQ(DescribeControl(*view), "CScrollView 5 in " +
                                          std::to_string(news["controls"].items[0]["id"].AsInt()) +
                                          " at 0 199 480 719 \"\" []");
}

} // namespace
