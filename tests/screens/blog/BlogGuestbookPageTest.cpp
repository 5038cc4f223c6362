// The blog guestbook's pages against the local service, as tables: the screen's controls for each
// state (a visitor's list with the filter, the owner's list with reply buttons, a later page, an
// earlier year, empty years of a visitor and of the owner, a guestbook not in use, the two delete
// modes), the rows each state shows (secret entries as the owner and a visitor see them, replies
// under their entries, entries of one day in one group), and the navigator's years and pages.
#include "BlogGuestbookFixture.h"

#include "ui/ImageCheckBox.h"
#include "ui/PageNavigator.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

struct SState
{
    const char* name;
    const SMember* member;
    const char16_t* ownerId;
    const char16_t* ownerName;
    int year; // 0: opened as the blog screens open it (this year's first page)
    int page;
    EGuestbookFilter mode;
    int deleteMode;
};

constexpr EGuestbookFilter kAll = EGuestbookFilter::AllEntries;
constexpr EGuestbookFilter kOwn = EGuestbookFilter::OwnEntries;

const SState kVisitor{"visitor", &kMinji, u"aseoyeon", u"박서연", 0, 0, kAll, 0};
const SState kVisitorSecondPage{"visitor-page-2", &kMinji, u"aseoyeon", u"박서연", 2024, 1, kAll, 0};
const SState kVisitorLastYear{"visitor-2023", &kMinji, u"aseoyeon", u"박서연", 2023, 0, kAll, 0};
const SState kVisitorEmptyYear{"visitor-2022", &kMinji, u"aseoyeon", u"박서연", 2022, 0, kAll, 0};
const SState kOwner{"owner", &kJunho, u"ajunho", u"이준호", 0, 0, kAll, 0};
const SState kOwnerEmptyYear{"owner-2022", &kJunho, u"ajunho", u"이준호", 2022, 0, kAll, 0};
const SState kNotInUse{"not-in-use", &kMinji, u"adayeon", u"윤다연", 0, 0, kAll, 0};
const SState kVisitorDeleting{"visitor-deleting", &kMinji, u"aseoyeon", u"박서연", 0, 0, kOwn, 1};
const SState kOwnerDeleting{"owner-deleting", &kJunho, u"ajunho", u"이준호", 0, 0, kAll, 1};

const Lines kVisitorTitle = {
    "CTitleBar 1 (0,0,480,72) \"\" #0",
    "  CImageButton 2 (14,9,95,61) \"\" #179",
    "  CImageButton 3 (385,9,466,61) \"\" #200",
    "  CLabel 4 (100,17,380,52) \"박서연님의 방명록\" #0",
};
const Lines kVisitorTabs = {
    "CTabBar 5 (0,667,480,748) \"\" #0",         "  CImageButton 1 (12,4,116,77) \"\" #122",
    "  CImageButton 2 (132,4,236,77) \"\" #125", "  CImageButton 3 (252,4,356,77) \"\" #128",
    "  CImageButton 4 (372,4,476,77) \"\" #109",
};
// On his own blog the owner's home tab shows pressed (the blog's pictures).
const Lines kOwnerTabs = {
    "CTabBar 5 (0,667,480,748) \"\" #0",         "  CImageButton 1 (12,4,116,77) \"\" #122",
    "  CImageButton 2 (132,4,236,77) \"\" #120", "  CImageButton 3 (252,4,356,77) \"\" #128",
    "  CImageButton 4 (372,4,476,77) \"\" #109",
};
const std::string kFilterAll = "CComboButton 4 (15,83,465,134) \"  전체보기\" #666";
const std::string kFilterOwn = "CComboButton 4 (15,83,465,134) \"  내가 쓴 방명록\" #666";
const std::string kFilteredList = "CScrollView 7 (0,151,480,667) \"\" #0";

Lines Join(std::initializer_list<Lines> parts)
{
    Lines all;
    for (const Lines& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

class BlogGuestbookPage : public CBlogGuestbookFixture
{
protected:
    CBlogGuestbookScreen* OpenState(const SState& state)
    {
        if (state.year == 0) {
            return OpenBlog(*state.member, state.ownerId, state.ownerName, state.mode, state.deleteMode);
        }
        return OpenBlogAt(*state.member, state.ownerId, state.ownerName, state.year, state.page, state.mode,
                          state.deleteMode);
    }
    // The screen's controls, the rows' insides left out (the scrolled list is read row by row).
    Lines TopTree()
    {
        Lines lines;
        for (const std::string& line : DumpTree(TopPage())) {
            if (line.rfind("    ", 0) != 0) {
                lines.push_back(line);
            }
        }
        return lines;
    }
    // Each row: its kind, writer, text, secret mark and what it offers ("reply", "check" or "-"),
    // with the group it stands in.
    Lines RowLines()
    {
        Lines lines;
        auto* panel = dynamic_cast<CContainer*>(Panel());
        if (panel == nullptr) {
            return lines;
        }
        const CControlPointerList& groups = panel->GetChildren();
        for (POSITION at = groups.GetHeadPosition(); at != nullptr;) {
            auto* group = dynamic_cast<CEntryListPanel*>(groups.GetNext(at));
            if (group == nullptr) {
                continue;
            }
            const std::string groupId = std::to_string(group->m_id);
            const CControlPointerList& rows = group->GetChildren();
            for (POSITION row = rows.GetHeadPosition(); row != nullptr;) {
                CControl* control = rows.GetNext(row);
                if (auto* entry = dynamic_cast<CGuestbookEntryRow*>(control)) {
                    const char* offer = entry->m_deleteBox.m_parent == entry     ? "check"
                                        : entry->m_replyButton.m_parent == entry ? "reply"
                                                                                 : "-";
                    lines.push_back(groupId + " entry " + ToUtf8(entry->m_header.m_name.Str()) + " | " +
                                    ToUtf8(entry->m_body.GetText().Str()) +
                                    (entry->m_header.m_newMark != 0 ? " | secret" : "") + " | " + offer);
                } else if (auto* reply = dynamic_cast<CReplyRow*>(control)) {
                    lines.push_back(groupId + " reply " + ToUtf8(GetControlText(&reply->m_nameLabel)) +
                                    " | " + ToUtf8(GetControlText(&reply->m_textLabel)) + " | " +
                                    (reply->m_deleteBox.m_parent == reply ? "check" : "-"));
                }
            }
        }
        return lines;
    }
    // The navigator's buttons: the newer year, the pages, the older year.
    Lines NavigatorLines()
    {
        Lines lines;
        CControl* navigator = FindById(CBlogGuestbookScreen::ID_NAVIGATOR);
        if (navigator == nullptr && Panel() != nullptr) {
            // A long list takes the navigator along at its end.
            navigator = FindById(CBlogGuestbookScreen::ID_NAVIGATOR, Panel());
        }
        if (navigator == nullptr) {
            return lines;
        }
        for (const std::string& line : DumpTree(navigator)) {
            if (line.find("CTextButton") != std::string::npos) {
                lines.push_back(line.substr(line.find('"')));
            }
        }
        return lines;
    }
};

TEST_F(BlogGuestbookPage, EachStateShowsItsControls)
{
    struct SCase
    {
        const SState& state;
        Lines top;
    };
    const SCase cases[] = {
        {kVisitor, Join({kVisitorTitle, {kFilterAll, kFilteredList}, kVisitorTabs})},
        {kVisitorEmptyYear,
         Join({kVisitorTitle,
               {kFilterAll,
                "CLabel 11 (0,187,480,428) \"방명록에 작성된 내용이 없습니다.\n안부 인사 남겨주세요.\" #0",
                "CTextButton 13 (130,345,352,396) \"방명록을 남겨주세요\" #619",
                "CPageNavigator 10 (0,575,480,667) \"\" #0",
                "  CTextButton 5 (204,0,304,59) \" 2023년\" #645"},
               kVisitorTabs})},
        {kOwner, Join({{"CTitleBar 1 (0,0,480,72) \"\" #0", "  CImageButton 2 (14,9,95,61) \"\" #179",
                        "  CImageButton 3 (385,9,466,61) \"\" #200",
                        "  CLabel 4 (100,17,380,52) \"방명록\" #0", "CScrollView 7 (0,76,480,667) \"\" #0"},
                       kOwnerTabs})},
        {kOwnerEmptyYear,
         Join({{"CTitleBar 1 (0,0,480,72) \"\" #0", "  CImageButton 2 (14,9,95,61) \"\" #179",
                "  CImageButton 3 (385,9,466,61) \"\" #200", "  CLabel 4 (100,17,380,52) \"방명록\" #0",
                "CLabel 11 (0,187,480,428) \"방명록에 작성된 내용이 없습니다.\n오랜만에, 이음물결넘기 "
                "어때요?\" #0",
                "CImageButton 12 (160,345,322,396) \"\" #662", "CPageNavigator 10 (0,575,480,667) \"\" #0",
                "  CTextButton 5 (115,0,215,59) \" 2023년\" #645",
                "  CTextButton 100 (215,0,265,59) \"[1]\" #0",
                "  CTextButton 6 (265,0,365,59) \"2021년\" #643"},
               kOwnerTabs})},
        // Only the text and the bars: no filter, no strip, no navigator.
        {kNotInUse, Join({{"CTitleBar 1 (0,0,480,72) \"\" #0", "  CImageButton 2 (14,9,95,61) \"\" #179",
                           "  CImageButton 3 (385,9,466,61) \"\" #200",
                           "  CLabel 4 (100,17,380,52) \"윤다연님의 방명록\" #0",
                           "CLabel 11 (0,187,480,428) \"사용하고 있지 않는 메뉴입니다.\" #0"},
                          kVisitorTabs})},
        {kVisitorDeleting,
         Join({{"CTitleBar 1 (0,0,480,72) \"\" #0", "  CImageButton 2 (14,9,95,61) \"\" #181",
                "  CImageButton 3 (385,9,466,61) \"\" #185",
                "  CLabel 4 (100,17,380,52) \"박서연님의 방명록\" #0", kFilterOwn, kFilteredList},
               kVisitorTabs})},
    };
    for (const SCase& item : cases) {
        SCOPED_TRACE(item.state.name);
        CBlogGuestbookScreen* screen = OpenState(item.state);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(TopTree(), item.top);
        Shoot(std::string("blog-guestbook-") + item.state.name);
    }
}

TEST_F(BlogGuestbookPage, TheRowsAreTheServicesWithTheirSecretsRepliesAndDays)
{
    struct SCase
    {
        const SState& state;
        Lines rows;
    };
    const SCase cases[] = {
        // Minji reads her own secret entry; two entries of one day share group 106.
        {kVisitor,
         {"100 entry 한소라 | 다음 글 기대할게요. | -", "101 entry 최현우 | 사진 잘 보고 갑니다. | -",
          "102 entry 정지우 | 오늘도 좋은 하루! | -", "103 entry 이준호 | 전시회 잘 봤어요. | -",
          "104 entry 김민지 | 여행 사진 언제 올려? | -",
          "105 entry 한소라 | <b>굵게</b> & \"따옴표\" 그대로 보여요? | -",
          "106 entry 최현우 | 저도 배우고 싶어요. | -", "106 entry 정지우 | 포스터 디자인 멋져요. | -",
          "107 entry 김민지 | 이건 우리끼리 비밀이야 :) | secret | -",
          "107 reply 박서연 | 알겠어, 비밀! | -"}},
        // Junho's secret entry is not hers to read, nor the answer to it.
        {kVisitorSecondPage,
         {"100 entry 이준호 | 비밀글입니다. | secret | -", "100 reply 박서연 | 비밀글입니다. | -",
          "101 entry 김민지 | 서연아 블로그 개설 축하해! | -", "101 reply 박서연 | 고마워 민지야! | -",
          "101 reply 김민지 | 앞으로 자주 올게. | -"}},
        {kVisitorLastYear, {"100 entry 김민지 | 작년에도 왔었지! 올해도 잘 부탁해. | -"}},
        // The owner reads the secret entry and replies to every entry.
        {kOwner,
         {"100 entry 손님 | 블로그 잘 보고 있어요. 사진이 정말 멋져요! | reply",
          "101 entry 최현우 | 글 잘 읽었습니다. 자주 올게요. | reply",
          "102 entry 김민지 | 오랜만에 들렀어. 잘 지내지? | reply", "102 reply 이준호 | 방문 감사해요! | -",
          "103 entry 정지우 | 새해 복 많이 받으세요! | reply", "103 reply 이준호 | 방문 감사해요! | -",
          "104 entry 한소라 | 준호님께만 보이는 글이에요. | secret | reply",
          "104 reply 이준호 | 비밀글 고마워요! | -", "105 entry 최현우 | 블로그 구경 왔어요. | reply"}},
        // On another member's blog only what minji wrote may go; on his own blog everything.
        {kVisitorDeleting,
         {"100 entry 김민지 | 여행 사진 언제 올려? | check",
          "101 entry 김민지 | 이건 우리끼리 비밀이야 :) | secret | check",
          "101 reply 박서연 | 알겠어, 비밀! | -", "102 entry 김민지 | 서연아 블로그 개설 축하해! | check",
          "102 reply 박서연 | 고마워 민지야! | -", "102 reply 김민지 | 앞으로 자주 올게. | check"}},
        {kOwnerDeleting,
         {"100 entry 손님 | 블로그 잘 보고 있어요. 사진이 정말 멋져요! | check",
          "101 entry 최현우 | 글 잘 읽었습니다. 자주 올게요. | check",
          "102 entry 김민지 | 오랜만에 들렀어. 잘 지내지? | check",
          "102 reply 이준호 | 방문 감사해요! | check", "103 entry 정지우 | 새해 복 많이 받으세요! | check",
          "103 reply 이준호 | 방문 감사해요! | check",
          "104 entry 한소라 | 준호님께만 보이는 글이에요. | secret | check",
          "104 reply 이준호 | 비밀글 고마워요! | check", "105 entry 최현우 | 블로그 구경 왔어요. | check"}},
    };
    for (const SCase& item : cases) {
        SCOPED_TRACE(item.state.name);
        ASSERT_NE(OpenState(item.state), nullptr);
        EXPECT_EQ(RowLines(), item.rows);
    }
    // The page shows what the service gives the visitor, in its order.
    ASSERT_NE(OpenState(kVisitor), nullptr);
    EXPECT_EQ(ShownTexts(), BlogServiceTexts(kMinji, u"aseoyeon", kYear, 0));
}

TEST_F(BlogGuestbookPage, TheNavigatorOffersThePagesAndTheYearsThereAre)
{
    struct SCase
    {
        const SState& state;
        Lines buttons;
    };
    const SCase cases[] = {
        // This year: no newer year.
        {kVisitor, {"\"[1]\" #0", "\"2\" #0", "\"2023년\" #643"}},
        {kVisitorSecondPage, {"\"1\" #0", "\"[2]\" #0", "\"2023년\" #643"}},
        {kVisitorLastYear, {"\" 2024년\" #645", "\"[1]\" #0", "\"2022년\" #643"}},
        // An empty earlier year of another member's blog offers no still older year.
        {kVisitorEmptyYear, {"\" 2023년\" #645"}},
        {kOwnerEmptyYear, {"\" 2023년\" #645", "\"[1]\" #0", "\"2021년\" #643"}},
        {kNotInUse, {}},
    };
    for (const SCase& item : cases) {
        SCOPED_TRACE(item.state.name);
        ASSERT_NE(OpenState(item.state), nullptr);
        EXPECT_EQ(NavigatorLines(), item.buttons);
    }
}

} // namespace
