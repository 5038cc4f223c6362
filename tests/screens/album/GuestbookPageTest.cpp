// The guestbook's page in each of its states against the local service, as control-tree tables: the
// owner's and a visitor's page of several pages and years, the secret entries, the pages of a
// guestbook with nothing written, the closed guestbook, the filtered year without the member's
// entries, the delete mode; and the navigator's pages and years.
#include "GuestbookFixture.h"

#include "screens/common/KitOpenings.h"
#include "screens/home/ieum/IeumListScreen.h"
#include "ui/ComboButton.h"
#include "ui/ImageCheckBox.h"
#include "ui/PageIndicator.h"
#include "ui/PageNavigator.h"
#include "ui/Palette.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// The first lines of a tree.
Lines Head(const Lines& lines, std::size_t count)
{
    // The count is cut to the number of lines there are, so a tree shorter than its table yields a
    // short list and a failed comparison with both sides printed, not an iterator past the end.
    return Lines(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(std::min(count, lines.size())));
}

// The subtree of the panel's child with the id (its row and everything under it).
Lines Subtree(const Lines& panel, const std::string& row)
{
    // The list being filled doubles as the state: while it is empty the row is still being looked
    // for, and once it holds the row the lines under it are taken. A row that is not found leaves
    // it empty, which fails against any of the tables passed with it.
    Lines lines;
    for (const std::string& line : panel) {
        // The dump indents children by two spaces, so the first line without a leading space after
        // the row is its next sibling and ends the subtree. For "CPageNavigator 10" no sibling
        // follows in the panel, and the loop simply runs out.
        if (!lines.empty() && line[0] != ' ') {
            break;
        }
        // rfind with position 0 can only match at the start of the line, so an indented row of the
        // same class is not taken for the panel's child. It is a prefix match: the row must be
        // given with its whole id, since "CEntryListPanel 10" would also match "CEntryListPanel
        // 100".
        if (!lines.empty() || line.rfind(row, 0) == 0) {
            lines.push_back(line);
        }
    }
    return lines;
}

// Jiwoo's guestbook, this year's first page, as she sees it: the bar with her own home tab pressed,
// the list from under the title bar, the entries each with a reply button.
const Lines kOwnPage = {
    "CTitleBar 1 (0,0,480,72) \"\" #0",          "  CImageButton 2 (14,9,95,61) \"\" #179",
    "  CImageButton 3 (385,9,466,61) \"\" #200", "  CLabel 4 (100,17,380,52) \"방명록\" #0",
    "CScrollView 7 (0,76,480,667) \"\" #0",      "CTabBar 5 (0,667,480,748) \"\" #0",
    "  CImageButton 1 (12,4,116,77) \"\" #122",  "  CImageButton 2 (132,4,236,77) \"\" #126",
    "  CImageButton 3 (252,4,356,77) \"\" #128", "  CImageButton 4 (372,4,476,77) \"\" #109",
};
// Her first day groups: today's entry, one answered, two of one day.
const Lines kOwnFirstGroups = {
    "CPageIndicator 3 (357,1,450,31) \"\" #0",
    "CEntryListPanel 100 (15,32,465,230) \"\" #0",
    "  CLabel 1 (0,20,450,20) \"\" #0",
    "  CGuestbookEntryRow 200 (0,20,450,198) \"\" #0",
    "    CEntryHeaderRow 1 (0,0,450,51) \"\" #0",
    "      CLabel 1 (10,0,320,51) \"김민지\" #0",
    "      CImageButton 4 (80,6,111,39) \"\" #607",
    "      CLabel 3 (286,0,440,51) \"2024-03-15 11:40\" #0",
    "    CEntryBodyRow 202 (0,51,450,179) \"\" #0",
    "      CLabel 1 (10,21,440,61) \"지우야 밥 잘 챙겨 먹어!\" #0",
    "    CImageButton 3 (0,0,450,50) \"\" #0",
    "    CImageButton 4 (379,138,433,171) \"\" #598",
    "CEntryListPanel 101 (15,231,465,531) \"\" #0",
    "  CLabel 1 (0,20,450,20) \"\" #0",
    "  CGuestbookEntryRow 200 (0,20,450,198) \"\" #0",
    "    CEntryHeaderRow 1 (0,0,450,51) \"\" #0",
    "      CLabel 1 (10,0,320,51) \"김태양\" #0",
    "      CImageButton 4 (80,6,111,39) \"\" #607",
    "      CLabel 3 (286,0,440,51) \"2024-03-12 08:14\" #0",
    "    CEntryBodyRow 202 (0,51,450,179) \"\" #0",
    "      CLabel 1 (10,21,440,61) \"오늘 크로키 수고했어!\" #0",
    "    CImageButton 3 (0,0,450,50) \"\" #0",
    "    CImageButton 4 (379,138,433,171) \"\" #598",
    "  CReplyRow 300 (0,198,450,300) \"\" #0",
    "    CLabel 1 (30,20,430,44) \"정지우\" #0",
    "    CLabel 2 (10,51,440,155) \"선배도 수고하셨어요.\r\n\r\n\" #0",
    "    CLabel 3 (286,72,440,102) \"2024-03-12 09:44\" #0",
    "CEntryListPanel 102 (15,532,465,1010) \"\" #0",
    "  CLabel 1 (0,20,450,20) \"\" #0",
    "  CGuestbookEntryRow 200 (0,20,450,198) \"\" #0",
    "    CEntryHeaderRow 1 (0,0,450,51) \"\" #0",
    "      CLabel 1 (10,0,320,51) \"오하나\" #0",
    "      CImageButton 4 (80,6,111,39) \"\" #607",
    "      CLabel 3 (286,0,440,51) \"2024-03-08 15:01\" #0",
    "    CEntryBodyRow 202 (0,51,450,179) \"\" #0",
    "      CLabel 1 (10,21,440,61) \"오랜만에 방명록 남기고 가요~\" #0",
    "    CImageButton 3 (0,0,450,50) \"\" #0",
    "    CImageButton 4 (379,138,433,171) \"\" #598",
    "  CGuestbookEntryRow 200 (0,198,450,376) \"\" #0",
    "    CEntryHeaderRow 1 (0,0,450,51) \"\" #0",
    "      CLabel 1 (10,0,320,51) \"장민호\" #0",
    "      CImageButton 4 (80,6,111,39) \"\" #607",
    "      CLabel 3 (286,0,440,51) \"2024-03-08 08:48\" #0",
    "    CEntryBodyRow 202 (0,51,450,179) \"\" #0",
    "      CLabel 1 (10,21,440,61) \"선거 결과 나왔어. 고마워 지우야!\" #0",
    "    CImageButton 3 (0,0,450,50) \"\" #0",
    "    CImageButton 4 (379,138,433,171) \"\" #598",
    "  CReplyRow 300 (0,376,450,478) \"\" #0",
    "    CLabel 1 (30,20,430,44) \"정지우\" #0",
    "    CLabel 2 (10,51,440,155) \"축하해요 회장님!\r\n\r\n\" #0",
    "    CLabel 3 (286,72,440,102) \"2024-03-08 10:18\" #0",
    "CEntryListPanel 103 (15,1011,465,1249) \"\" #0",
    "  CLabel 1 (0,20,450,20) \"\" #0",
    "  CGuestbookEntryRow 200 (0,20,450,238) \"\" #0",
    "    CEntryHeaderRow 1 (0,0,450,51) \"\" #0",
    "      CLabel 1 (10,0,320,51) \"김민지\" #0",
    "      CImageButton 4 (80,6,111,39) \"\" #607",
    "      CLabel 3 (286,0,440,51) \"2024-03-06 15:15\" #0",
};
// Three pages this year, the first shown; the older year at the end.
const Lines kOwnNavigator = {
    "CPageNavigator 10 (0,2566,480,2658) \"\" #0",    "  CImageButton 1 (65,0,115,59) \"\" #603",
    "  CImageButton 2 (115,0,165,59) \"\" #629",      "  CTextButton 100 (165,0,215,59) \"[1]\" #0",
    "  CTextButton 101 (215,0,265,59) \"2\" #0",      "  CTextButton 102 (265,0,315,59) \"3\" #0",
    "  CTextButton 6 (315,0,415,59) \"2023년\" #643",
};

// The same page to minji: the filter over the list, the friends tab pressed, no reply buttons.
const Lines kVisitorPage = {
    "CTitleBar 1 (0,0,480,72) \"\" #0",
    "  CImageButton 2 (14,9,95,61) \"\" #179",
    "  CImageButton 3 (385,9,466,61) \"\" #200",
    "  CLabel 4 (100,17,380,52) \"정지우님의 방명록\" #0",
    "CComboButton 4 (15,83,465,134) \"  전체보기\" #666",
    "CScrollView 7 (0,151,480,667) \"\" #0",
    "CTabBar 5 (0,667,480,748) \"\" #0",
    "  CImageButton 1 (12,4,116,77) \"\" #122",
    "  CImageButton 2 (132,4,236,77) \"\" #125",
    "  CImageButton 3 (252,4,356,77) \"\" #129",
    "  CImageButton 4 (372,4,476,77) \"\" #109",
};
// Without the reply button an entry row is 122 high where the owner's is 178, and every group
// below moves up by what is saved. Panel 101 holds a 20 pixel label, one entry of 122 and a reply
// of 102, together 244, so it runs from 175 to 419 and the next panel starts one pixel below, at
// 420.
const Lines kVisitorFirstGroups = {
    "CPageIndicator 3 (357,1,450,31) \"\" #0",
    "CEntryListPanel 100 (15,32,465,174) \"\" #0",
    "  CLabel 1 (0,20,450,20) \"\" #0",
    "  CGuestbookEntryRow 200 (0,20,450,142) \"\" #0",
    "    CEntryHeaderRow 1 (0,0,450,51) \"\" #0",
    "      CLabel 1 (10,0,320,51) \"김민지\" #0",
    "      CImageButton 4 (80,6,111,39) \"\" #607",
    "      CLabel 3 (286,0,440,51) \"2024-03-15 11:40\" #0",
    "    CEntryBodyRow 202 (0,51,450,123) \"\" #0",
    "      CLabel 1 (10,21,440,61) \"지우야 밥 잘 챙겨 먹어!\" #0",
    "    CImageButton 3 (0,0,450,50) \"\" #0",
    "CEntryListPanel 101 (15,175,465,419) \"\" #0",
    "  CLabel 1 (0,20,450,20) \"\" #0",
    "  CGuestbookEntryRow 200 (0,20,450,142) \"\" #0",
    "    CEntryHeaderRow 1 (0,0,450,51) \"\" #0",
    "      CLabel 1 (10,0,320,51) \"김태양\" #0",
    "      CImageButton 4 (80,6,111,39) \"\" #607",
    "      CLabel 3 (286,0,440,51) \"2024-03-12 08:14\" #0",
    "    CEntryBodyRow 202 (0,51,450,123) \"\" #0",
    "      CLabel 1 (10,21,440,61) \"오늘 크로키 수고했어!\" #0",
    "    CImageButton 3 (0,0,450,50) \"\" #0",
    "  CReplyRow 300 (0,142,450,244) \"\" #0",
    "    CLabel 1 (30,20,430,44) \"정지우\" #0",
    "    CLabel 2 (10,51,440,155) \"선배도 수고하셨어요.\r\n\r\n\" #0",
    "    CLabel 3 (286,72,440,102) \"2024-03-12 09:44\" #0",
    "CEntryListPanel 102 (15,420,465,786) \"\" #0",
    "  CLabel 1 (0,20,450,20) \"\" #0",
    "  CGuestbookEntryRow 200 (0,20,450,142) \"\" #0",
    "    CEntryHeaderRow 1 (0,0,450,51) \"\" #0",
    "      CLabel 1 (10,0,320,51) \"오하나\" #0",
    "      CImageButton 4 (80,6,111,39) \"\" #607",
    "      CLabel 3 (286,0,440,51) \"2024-03-08 15:01\" #0",
    "    CEntryBodyRow 202 (0,51,450,123) \"\" #0",
    "      CLabel 1 (10,21,440,61) \"오랜만에 방명록 남기고 가요~\" #0",
    "    CImageButton 3 (0,0,450,50) \"\" #0",
    "  CGuestbookEntryRow 200 (0,142,450,264) \"\" #0",
    "    CEntryHeaderRow 1 (0,0,450,51) \"\" #0",
    "      CLabel 1 (10,0,320,51) \"장민호\" #0",
    "      CImageButton 4 (80,6,111,39) \"\" #607",
    "      CLabel 3 (286,0,440,51) \"2024-03-08 08:48\" #0",
    "    CEntryBodyRow 202 (0,51,450,123) \"\" #0",
    "      CLabel 1 (10,21,440,61) \"선거 결과 나왔어. 고마워 지우야!\" #0",
    "    CImageButton 3 (0,0,450,50) \"\" #0",
    "  CReplyRow 300 (0,264,450,366) \"\" #0",
    "    CLabel 1 (30,20,430,44) \"정지우\" #0",
    "    CLabel 2 (10,51,440,155) \"축하해요 회장님!\r\n\r\n\" #0",
    "    CLabel 3 (286,72,440,102) \"2024-03-08 10:18\" #0",
};

// The day of minho's secret entry on the second page: its text and the reply, marked, for the
// owner; to minji the service hides both.
const Lines kSecretDayForOwner = {
    "CEntryListPanel 106 (15,2034,465,2614) \"\" #0",
    "  CLabel 1 (0,20,450,20) \"\" #0",
    "  CGuestbookEntryRow 200 (0,20,450,198) \"\" #0",
    "    CEntryHeaderRow 1 (0,0,450,51) \"\" #0",
    "      CLabel 1 (10,0,320,51) \"오하나\" #0",
    "      CImageButton 4 (80,6,111,39) \"\" #607",
    "      CLabel 3 (286,0,440,51) \"2024-01-30 15:59\" #0",
    "    CEntryBodyRow 202 (0,51,450,179) \"\" #0",
    "      CLabel 1 (10,21,440,61) \"오늘 그린 고양이 그림 보여줄게~\" #0",
    "    CImageButton 3 (0,0,450,50) \"\" #0",
    "    CImageButton 4 (379,138,433,171) \"\" #598",
    "  CReplyRow 300 (0,198,450,300) \"\" #0",
    "    CLabel 1 (30,20,430,44) \"정지우\" #0",
    "    CLabel 2 (10,51,440,155) \"빨리 보여줘!\r\n\r\n\" #0",
    "    CLabel 3 (286,72,440,102) \"2024-01-30 17:29\" #0",
    "  CGuestbookEntryRow 200 (0,300,450,478) \"\" #0",
    "    CEntryHeaderRow 1 (0,0,450,51) \"\" #0",
    "      CLabel 1 (37,0,347,51) \"장민호\" #0",
    "      CImageButton 4 (107,6,138,39) \"\" #607",
    "      CLabel 3 (286,0,440,51) \"2024-01-30 08:46\" #0",
    "    CEntryBodyRow 202 (0,51,450,179) \"\" #0",
    "      CLabel 1 (10,21,440,61) \"비밀인데 다음 달 동아리 회장 선거 나가려고.\" #0",
    "    CImageButton 3 (0,0,450,50) \"\" #0",
    "    CImageButton 4 (379,138,433,171) \"\" #598",
    "  CReplyRow 300 (0,478,450,580) \"\" #0",
    "    CLabel 1 (60,20,430,44) \"정지우\" #0",
    "    CLabel 2 (10,51,440,155) \"와 응원할게요 선배!\r\n\r\n\" #0",
    "    CLabel 3 (286,72,440,102) \"2024-01-30 10:16\" #0",
};
// The same two entries as in the owner's table, with the writer's name and the dates kept and only
// the texts of the secret entry and its reply replaced. The mark still shows in the layout: the
// secret entry's name starts at x 37 instead of 10, and the name in its reply at 60 instead of 30.
// The panel starts 392 pixels higher than the owner's, seven times the 56 pixels that an entry is
// lower without its reply button.
const Lines kSecretDayForVisitor = {
    "CEntryListPanel 106 (15,1642,465,2110) \"\" #0",
    "  CLabel 1 (0,20,450,20) \"\" #0",
    "  CGuestbookEntryRow 200 (0,20,450,142) \"\" #0",
    "    CEntryHeaderRow 1 (0,0,450,51) \"\" #0",
    "      CLabel 1 (10,0,320,51) \"오하나\" #0",
    "      CImageButton 4 (80,6,111,39) \"\" #607",
    "      CLabel 3 (286,0,440,51) \"2024-01-30 15:59\" #0",
    "    CEntryBodyRow 202 (0,51,450,123) \"\" #0",
    "      CLabel 1 (10,21,440,61) \"오늘 그린 고양이 그림 보여줄게~\" #0",
    "    CImageButton 3 (0,0,450,50) \"\" #0",
    "  CReplyRow 300 (0,142,450,244) \"\" #0",
    "    CLabel 1 (30,20,430,44) \"정지우\" #0",
    "    CLabel 2 (10,51,440,155) \"빨리 보여줘!\r\n\r\n\" #0",
    "    CLabel 3 (286,72,440,102) \"2024-01-30 17:29\" #0",
    "  CGuestbookEntryRow 200 (0,244,450,366) \"\" #0",
    "    CEntryHeaderRow 1 (0,0,450,51) \"\" #0",
    "      CLabel 1 (37,0,347,51) \"장민호\" #0",
    "      CImageButton 4 (107,6,138,39) \"\" #607",
    "      CLabel 3 (286,0,440,51) \"2024-01-30 08:46\" #0",
    "    CEntryBodyRow 202 (0,51,450,123) \"\" #0",
    "      CLabel 1 (10,21,440,61) \"비밀글입니다.\" #0",
    "    CImageButton 3 (0,0,450,50) \"\" #0",
    "  CReplyRow 300 (0,366,450,468) \"\" #0",
    "    CLabel 1 (60,20,430,44) \"정지우\" #0",
    "    CLabel 2 (10,51,440,155) \"비밀글입니다.\r\n\r\n\" #0",
    "    CLabel 3 (286,72,440,102) \"2024-01-30 10:16\" #0",
};

// The third page: four entries over three days and the navigator at the end of the list.
const Lines kThirdPage = {
    "CPageIndicator 3 (357,1,450,31) \"\" #0",
    "CEntryListPanel 100 (15,32,465,174) \"\" #0",
    "  CLabel 1 (0,20,450,20) \"\" #0",
    "  CGuestbookEntryRow 200 (0,20,450,142) \"\" #0",
    "    CEntryHeaderRow 1 (0,0,450,51) \"\" #0",
    "      CLabel 1 (10,0,320,51) \"강도현\" #0",
    "      CImageButton 4 (80,6,111,39) \"\" #607",
    "      CLabel 3 (286,0,440,51) \"2024-01-23 08:20\" #0",
    "    CEntryBodyRow 202 (0,51,450,123) \"\" #0",
    "      CLabel 1 (10,21,440,61) \"전시회 포스터 시안 봤어? 색감 너무 좋다.\" #0",
    "    CImageButton 3 (0,0,450,50) \"\" #0",
    "CEntryListPanel 101 (15,175,465,643) \"\" #0",
    "  CLabel 1 (0,20,450,20) \"\" #0",
    "  CGuestbookEntryRow 200 (0,20,450,142) \"\" #0",
    "    CEntryHeaderRow 1 (0,0,450,51) \"\" #0",
    "      CLabel 1 (10,0,320,51) \"김민지\" #0",
    "      CImageButton 4 (80,6,111,39) \"\" #607",
    "      CLabel 3 (286,0,440,51) \"2024-01-18 15:07\" #0",
    "    CEntryBodyRow 202 (0,51,450,123) \"\" #0",
    "      CLabel 1 (10,21,440,61) \"지우야 설날에 할머니 댁에서 보자!\" #0",
    "    CImageButton 3 (0,0,450,50) \"\" #0",
    "  CReplyRow 300 (0,142,450,244) \"\" #0",
    "    CLabel 1 (30,20,430,44) \"정지우\" #0",
    "    CLabel 2 (10,51,440,155) \"응 언니! 떡국 많이 먹자 ㅎㅎ\r\n\r\n\" #0",
    "    CLabel 3 (286,72,440,102) \"2024-01-18 16:37\" #0",
    "  CGuestbookEntryRow 200 (0,244,450,366) \"\" #0",
    "    CEntryHeaderRow 1 (0,0,450,51) \"\" #0",
    "      CLabel 1 (10,0,320,51) \"윤은비\" #0",
    "      CImageButton 4 (80,6,111,39) \"\" #607",
    "      CLabel 3 (286,0,440,51) \"2024-01-18 08:54\" #0",
    "    CEntryBodyRow 202 (0,51,450,123) \"\" #0",
    "      CLabel 1 (10,21,440,61) \"지우야 이번 주 크로키 모임 올 거지?\" #0",
    "    CImageButton 3 (0,0,450,50) \"\" #0",
    "  CReplyRow 300 (0,366,450,468) \"\" #0",
    "    CLabel 1 (30,20,430,44) \"정지우\" #0",
    "    CLabel 2 (10,51,440,155) \"당연하지~ 목탄 챙겨갈게.\r\n\r\n\" #0",
    "    CLabel 3 (286,72,440,102) \"2024-01-18 10:24\" #0",
    "CEntryListPanel 102 (15,644,465,888) \"\" #0",
    "  CLabel 1 (0,20,450,20) \"\" #0",
    "  CGuestbookEntryRow 200 (0,20,450,142) \"\" #0",
    "    CEntryHeaderRow 1 (0,0,450,51) \"\" #0",
    "      CLabel 1 (10,0,320,51) \"김태양\" #0",
    "      CImageButton 4 (80,6,111,39) \"\" #607",
    "      CLabel 3 (286,0,440,51) \"2024-01-15 15:41\" #0",
    "    CEntryBodyRow 202 (0,51,450,123) \"\" #0",
    "      CLabel 1 (10,21,440,61) \"새해 첫 모임 사진 올렸어! 다들 잘 나왔더라.\" #0",
    "    CImageButton 3 (0,0,450,50) \"\" #0",
    "  CReplyRow 300 (0,142,450,244) \"\" #0",
    "    CLabel 1 (30,20,430,44) \"정지우\" #0",
    "    CLabel 2 (10,51,440,155) \"선배 사진 최고예요!\r\n\r\n\" #0",
    "    CLabel 3 (286,72,440,102) \"2024-01-15 17:11\" #0",
    "CPageNavigator 10 (0,904,480,996) \"\" #0",
    "  CImageButton 1 (65,0,115,59) \"\" #603",
    "  CImageButton 2 (115,0,165,59) \"\" #629",
    "  CTextButton 100 (165,0,215,59) \"1\" #0",
    "  CTextButton 101 (215,0,265,59) \"2\" #0",
    "  CTextButton 102 (265,0,315,59) \"[3]\" #0",
    "  CTextButton 6 (315,0,415,59) \"2023년\" #643",
};

// Nothing written in taeyang's guestbook: to him the invitation to the friend list (a button of
// 322 x 396 from (160, 345), its picture at its top left), to minji the write button; one page,
// and the year before.
const Lines kEmptyForOwner = {
    "CTitleBar 1 (0,0,480,72) \"\" #0",
    "  CImageButton 2 (14,9,95,61) \"\" #179",
    "  CImageButton 3 (385,9,466,61) \"\" #200",
    "  CLabel 4 (100,17,380,52) \"방명록\" #0",
    "CLabel 11 (0,187,480,428) \"방명록에 작성된 내용이 없습니다.\n오랜만에, 이음물결넘기 어때요?\" #0",
    "CImageButton 12 (160,345,482,741) \"\" #662",
    "CPageNavigator 10 (0,575,480,667) \"\" #0",
    "  CImageButton 1 (115,0,165,59) \"\" #603",
    "  CImageButton 2 (165,0,215,59) \"\" #629",
    "  CTextButton 100 (215,0,265,59) \"[1]\" #0",
    "  CTextButton 6 (265,0,365,59) \"2023년\" #643",
    "CTabBar 5 (0,667,480,748) \"\" #0",
    "  CImageButton 1 (12,4,116,77) \"\" #122",
    "  CImageButton 2 (132,4,236,77) \"\" #126",
    "  CImageButton 3 (252,4,356,77) \"\" #128",
    "  CImageButton 4 (372,4,476,77) \"\" #109",
};
// The navigator is centred by the sum of its buttons: three of 50 and the year's 100 make 250, and
// (480 - 250) / 2 gives the left edge of 115. With three pages the sum is 350 and the edge 65, as
// in the tables of the filled guestbook. Here the navigator is a child of the screen itself and
// ends on the tab bar at 667, because there is no scroll view to carry it.
const Lines kEmptyForVisitor = {
    "CTitleBar 1 (0,0,480,72) \"\" #0",
    "  CImageButton 2 (14,9,95,61) \"\" #179",
    "  CImageButton 3 (385,9,466,61) \"\" #200",
    "  CLabel 4 (100,17,380,52) \"김태양님의 방명록\" #0",
    "CComboButton 4 (15,83,465,134) \"  전체보기\" #666",
    "CLabel 11 (0,187,480,428) \"방명록에 작성된 내용이 없습니다.\n안부 인사 남겨주세요.\" #0",
    "CTextButton 101 (130,345,352,396) \"방명록을 남겨주세요\" #619",
    "CPageNavigator 10 (0,575,480,667) \"\" #0",
    "  CImageButton 1 (115,0,165,59) \"\" #603",
    "  CImageButton 2 (165,0,215,59) \"\" #629",
    "  CTextButton 100 (215,0,265,59) \"[1]\" #0",
    "  CTextButton 6 (265,0,365,59) \"2023년\" #643",
    "CTabBar 5 (0,667,480,748) \"\" #0",
    "  CImageButton 1 (12,4,116,77) \"\" #122",
    "  CImageButton 2 (132,4,236,77) \"\" #125",
    "  CImageButton 3 (252,4,356,77) \"\" #129",
    "  CImageButton 4 (372,4,476,77) \"\" #109",
};
// An earlier year of another member's guestbook: the newer year, no older one.
const Lines kEarlierEmptyForVisitor = {
    "CTitleBar 1 (0,0,480,72) \"\" #0",
    "  CImageButton 2 (14,9,95,61) \"\" #179",
    "  CImageButton 3 (385,9,466,61) \"\" #200",
    "  CLabel 4 (100,17,380,52) \"김태양님의 방명록\" #0",
    "CComboButton 4 (15,83,465,134) \"  전체보기\" #666",
    "CLabel 11 (0,187,480,428) \"방명록에 작성된 내용이 없습니다.\n안부 인사 남겨주세요.\" #0",
    "CTextButton 101 (130,345,352,396) \"방명록을 남겨주세요\" #619",
    "CPageNavigator 10 (0,575,480,667) \"\" #0",
    "  CTextButton 5 (115,0,215,59) \" 2024년\" #645",
    "  CTextButton 100 (215,0,265,59) \"[1]\" #0",
    "  CImageButton 3 (265,0,315,59) \"\" #617",
    "  CImageButton 4 (315,0,365,59) \"\" #613",
    "CTabBar 5 (0,667,480,748) \"\" #0",
    "  CImageButton 1 (12,4,116,77) \"\" #122",
    "  CImageButton 2 (132,4,236,77) \"\" #125",
    "  CImageButton 3 (252,4,356,77) \"\" #129",
    "  CImageButton 4 (372,4,476,77) \"\" #109",
};

// Dayeon's guestbook is switched off: closed to everyone, without navigator.
const Lines kClosedForVisitor = {
    "CTitleBar 1 (0,0,480,72) \"\" #0",
    "  CImageButton 2 (14,9,95,61) \"\" #179",
    "  CImageButton 3 (385,9,466,61) \"\" #200",
    "  CLabel 4 (100,17,380,52) \"윤다연님의 방명록\" #0",
    "CComboButton 4 (15,83,465,134) \"  전체보기\" #666",
    "CLabel 11 (0,187,480,428) \"방명록이 닫혀 있습니다.\" #0",
    "CTabBar 5 (0,667,480,748) \"\" #0",
    "  CImageButton 1 (12,4,116,77) \"\" #122",
    "  CImageButton 2 (132,4,236,77) \"\" #125",
    "  CImageButton 3 (252,4,356,77) \"\" #129",
    "  CImageButton 4 (372,4,476,77) \"\" #109",
};
// The text is the same as for a visitor. What differs is what differs on any page of one's own:
// the plain title, no filter button, and the pictures of the home and friends tabs.
const Lines kClosedForOwner = {
    "CTitleBar 1 (0,0,480,72) \"\" #0",
    "  CImageButton 2 (14,9,95,61) \"\" #179",
    "  CImageButton 3 (385,9,466,61) \"\" #200",
    "  CLabel 4 (100,17,380,52) \"방명록\" #0",
    "CLabel 11 (0,187,480,428) \"방명록이 닫혀 있습니다.\" #0",
    "CTabBar 5 (0,667,480,748) \"\" #0",
    "  CImageButton 1 (12,4,116,77) \"\" #122",
    "  CImageButton 2 (132,4,236,77) \"\" #126",
    "  CImageButton 3 (252,4,356,77) \"\" #128",
    "  CImageButton 4 (372,4,476,77) \"\" #109",
};

// Junho's own entries in hyunwoo's guestbook this year: none, though the year has entries. Junho's
// main home is his blog: the blog's picture on the home tab.
const Lines kFilteredWithoutEntries = {
    "CTitleBar 1 (0,0,480,72) \"\" #0",
    "  CImageButton 2 (14,9,95,61) \"\" #179",
    "  CImageButton 3 (385,9,466,61) \"\" #200",
    "  CLabel 4 (100,17,380,52) \"최현우님의 방명록\" #0",
    "CLabel 11 (0,187,480,428) \"방명록에 작성된 내용이 없습니다.\n오랜만에, 이음물결넘기 어때요?\" #0",
    "CImageButton 12 (160,345,482,741) \"\" #662",
    "CTabBar 5 (0,667,480,748) \"\" #0",
    "  CImageButton 1 (12,4,116,77) \"\" #122",
    "  CImageButton 2 (132,4,236,77) \"\" #119",
    "  CImageButton 3 (252,4,356,77) \"\" #129",
    "  CImageButton 4 (372,4,476,77) \"\" #109",
};

// Delete mode on jiwoo's guestbook: minji's own entries only, each with a check box, jiwoo's reply
// under one without; the cancel and delete buttons in the title bar.
const Lines kVisitorDeleteMode = {
    "CTitleBar 1 (0,0,480,72) \"\" #0",
    "  CImageButton 2 (14,9,95,61) \"\" #181",
    "  CImageButton 3 (385,9,466,61) \"\" #185",
    "  CLabel 4 (100,17,380,52) \"정지우님의 방명록\" #0",
    "CComboButton 4 (15,83,465,134) \"  내가 쓴 방명록\" #666",
    "CScrollView 7 (0,151,480,667) \"\" #0",
    "CTabBar 5 (0,667,480,748) \"\" #0",
    "  CImageButton 1 (12,4,116,77) \"\" #122",
    "  CImageButton 2 (132,4,236,77) \"\" #125",
    "  CImageButton 3 (252,4,356,77) \"\" #129",
    "  CImageButton 4 (372,4,476,77) \"\" #109",
};
// The filter works over the whole year and not over one page: the entry of 2024-01-18 stands on
// the third page of the unfiltered guestbook, but here on the only one. The check box follows the
// height of the text: a body of one line makes a row of 178 with the box at 128, a second line
// adds 40 to both. The reply rows keep their height of 102, since they get no box.
const Lines kVisitorDeleteList = {
    "CPageIndicator 3 (369,1,450,31) \"\" #0",
    "CEntryListPanel 100 (15,32,465,230) \"\" #0",
    "  CLabel 1 (0,20,450,20) \"\" #0",
    "  CGuestbookEntryRow 200 (0,20,450,198) \"\" #0",
    "    CEntryHeaderRow 1 (0,0,450,51) \"\" #0",
    "      CLabel 1 (10,0,320,51) \"김민지\" #0",
    "      CImageButton 4 (80,6,111,39) \"\" #607",
    "      CLabel 3 (286,0,440,51) \"2024-03-15 11:40\" #0",
    "    CEntryBodyRow 202 (0,51,450,179) \"\" #0",
    "      CLabel 1 (10,21,440,61) \"지우야 밥 잘 챙겨 먹어!\" #0",
    "    CImageButton 3 (0,0,450,50) \"\" #0",
    "    CImageCheckBox 6 (379,128,420,169) \"\" #655",
    "CEntryListPanel 101 (15,231,465,469) \"\" #0",
    "  CLabel 1 (0,20,450,20) \"\" #0",
    "  CGuestbookEntryRow 200 (0,20,450,238) \"\" #0",
    "    CEntryHeaderRow 1 (0,0,450,51) \"\" #0",
    "      CLabel 1 (10,0,320,51) \"김민지\" #0",
    "      CImageButton 4 (80,6,111,39) \"\" #607",
    "      CLabel 3 (286,0,440,51) \"2024-03-06 15:15\" #0",
    "    CEntryBodyRow 202 (0,51,450,219) \"\" #0",
    "      CLabel 1 (10,21,440,61) \"지우야 과제 잘 끝냈어? 언니가 맛있는 거 사줄\" #0",
    "      CLabel 2 (10,61,440,101) \"게.\" #0",
    "    CImageButton 3 (0,0,450,50) \"\" #0",
    "    CImageCheckBox 6 (379,168,420,209) \"\" #655",
    "CEntryListPanel 102 (15,470,465,668) \"\" #0",
    "  CLabel 1 (0,20,450,20) \"\" #0",
    "  CGuestbookEntryRow 200 (0,20,450,198) \"\" #0",
    "    CEntryHeaderRow 1 (0,0,450,51) \"\" #0",
    "      CLabel 1 (37,0,347,51) \"김민지\" #0",
    "      CImageButton 4 (107,6,138,39) \"\" #607",
    "      CLabel 3 (286,0,440,51) \"2024-02-23 15:43\" #0",
    "    CEntryBodyRow 202 (0,51,450,179) \"\" #0",
    "      CLabel 1 (10,21,440,61) \"비밀: 할머니 생신 선물로 네 그림 액자 어때?\" #0",
    "    CImageButton 3 (0,0,450,50) \"\" #0",
    "    CImageCheckBox 6 (379,128,420,169) \"\" #655",
    "CEntryListPanel 103 (15,669,465,1009) \"\" #0",
    "  CLabel 1 (0,20,450,20) \"\" #0",
    "  CGuestbookEntryRow 200 (0,20,450,238) \"\" #0",
    "    CEntryHeaderRow 1 (0,0,450,51) \"\" #0",
    "      CLabel 1 (10,0,320,51) \"김민지\" #0",
    "      CImageButton 4 (80,6,111,39) \"\" #607",
    "      CLabel 3 (286,0,440,51) \"2024-02-06 15:25\" #0",
    "    CEntryBodyRow 202 (0,51,450,219) \"\" #0",
    "      CLabel 1 (10,21,440,61) \"지우야 과제 끝나면 전시 보러 가자. 언니가 표 \" #0",
    "      CLabel 2 (10,61,440,101) \"구해 둘게.\" #0",
    "    CImageButton 3 (0,0,450,50) \"\" #0",
    "    CImageCheckBox 6 (379,168,420,209) \"\" #655",
    "  CReplyRow 300 (0,238,450,340) \"\" #0",
    "    CLabel 1 (30,20,430,44) \"정지우\" #0",
    "    CLabel 2 (10,51,440,155) \"좋아 언니! 주말 어때?\r\n\r\n\" #0",
    "    CLabel 3 (286,72,440,102) \"2024-02-06 16:55\" #0",
    "CEntryListPanel 104 (15,1010,465,1310) \"\" #0",
    "  CLabel 1 (0,20,450,20) \"\" #0",
    "  CGuestbookEntryRow 200 (0,20,450,198) \"\" #0",
    "    CEntryHeaderRow 1 (0,0,450,51) \"\" #0",
    "      CLabel 1 (10,0,320,51) \"김민지\" #0",
    "      CImageButton 4 (80,6,111,39) \"\" #607",
    "      CLabel 3 (286,0,440,51) \"2024-01-18 15:07\" #0",
    "    CEntryBodyRow 202 (0,51,450,179) \"\" #0",
    "      CLabel 1 (10,21,440,61) \"지우야 설날에 할머니 댁에서 보자!\" #0",
    "    CImageButton 3 (0,0,450,50) \"\" #0",
    "    CImageCheckBox 6 (379,128,420,169) \"\" #655",
    "  CReplyRow 300 (0,198,450,300) \"\" #0",
    "    CLabel 1 (30,20,430,44) \"정지우\" #0",
    "    CLabel 2 (10,51,440,155) \"응 언니! 떡국 많이 먹자 ㅎㅎ\r\n\r\n\" #0",
    "    CLabel 3 (286,72,440,102) \"2024-01-18 16:37\" #0",
    "CPageNavigator 10 (0,1326,480,1418) \"\" #0",
    "  CImageButton 1 (115,0,165,59) \"\" #603",
    "  CImageButton 2 (165,0,215,59) \"\" #629",
    "  CTextButton 100 (215,0,265,59) \"[1]\" #0",
    "  CTextButton 6 (265,0,365,59) \"2023년\" #643",
};
// To jiwoo every entry and every reply has one.
const Lines kOwnerDeleteGroups = {
    "CPageIndicator 3 (357,1,450,31) \"\" #0",
    "CEntryListPanel 100 (15,32,465,230) \"\" #0",
    "  CLabel 1 (0,20,450,20) \"\" #0",
    "  CGuestbookEntryRow 200 (0,20,450,198) \"\" #0",
    "    CEntryHeaderRow 1 (0,0,450,51) \"\" #0",
    "      CLabel 1 (10,0,320,51) \"김민지\" #0",
    "      CImageButton 4 (80,6,111,39) \"\" #607",
    "      CLabel 3 (286,0,440,51) \"2024-03-15 11:40\" #0",
    "    CEntryBodyRow 202 (0,51,450,179) \"\" #0",
    "      CLabel 1 (10,21,440,61) \"지우야 밥 잘 챙겨 먹어!\" #0",
    "    CImageButton 3 (0,0,450,50) \"\" #0",
    "    CImageCheckBox 6 (379,128,420,169) \"\" #655",
    "CEntryListPanel 101 (15,231,465,596) \"\" #0",
    "  CLabel 1 (0,20,450,20) \"\" #0",
    "  CGuestbookEntryRow 200 (0,20,450,198) \"\" #0",
    "    CEntryHeaderRow 1 (0,0,450,51) \"\" #0",
    "      CLabel 1 (10,0,320,51) \"김태양\" #0",
    "      CImageButton 4 (80,6,111,39) \"\" #607",
    "      CLabel 3 (286,0,440,51) \"2024-03-12 08:14\" #0",
    "    CEntryBodyRow 202 (0,51,450,179) \"\" #0",
    "      CLabel 1 (10,21,440,61) \"오늘 크로키 수고했어!\" #0",
    "    CImageButton 3 (0,0,450,50) \"\" #0",
    "    CImageCheckBox 6 (379,128,420,169) \"\" #655",
    "  CReplyRow 300 (0,198,450,365) \"\" #0",
    "    CLabel 1 (30,20,430,44) \"정지우\" #0",
    "    CLabel 2 (10,51,440,155) \"선배도 수고하셨어요.\r\n\r\n\" #0",
    "    CLabel 3 (286,72,440,102) \"2024-03-12 09:44\" #0",
    "    CImageCheckBox 5 (379,117,420,158) \"\" #655",
    "CEntryListPanel 102 (15,597,465,1140) \"\" #0",
    "  CLabel 1 (0,20,450,20) \"\" #0",
    "  CGuestbookEntryRow 200 (0,20,450,198) \"\" #0",
    "    CEntryHeaderRow 1 (0,0,450,51) \"\" #0",
    "      CLabel 1 (10,0,320,51) \"오하나\" #0",
    "      CImageButton 4 (80,6,111,39) \"\" #607",
    "      CLabel 3 (286,0,440,51) \"2024-03-08 15:01\" #0",
    "    CEntryBodyRow 202 (0,51,450,179) \"\" #0",
    "      CLabel 1 (10,21,440,61) \"오랜만에 방명록 남기고 가요~\" #0",
    "    CImageButton 3 (0,0,450,50) \"\" #0",
    "    CImageCheckBox 6 (379,128,420,169) \"\" #655",
    "  CGuestbookEntryRow 200 (0,198,450,376) \"\" #0",
    "    CEntryHeaderRow 1 (0,0,450,51) \"\" #0",
};

// Adds two lookups to the fixture, for what the control-tree tables cannot give: the indicator's
// text, which the dump prints as empty, and the navigator's buttons by caption, wherever the
// navigator stands on the page.
class GuestbookPage : public CGuestbookFixture
{
protected:
    // The search starts at the panel, because the indicator is a child of the scrolled list and
    // not of the screen. An indicator that is missing or of another class gives an empty string,
    // so that the caller's comparison fails with a message instead of the test crashing on a null
    // pointer.
    std::u16string Indicator()
    {
        auto* indicator =
            dynamic_cast<CPageIndicator*>(FindById(CGuestbookScreen::ID_PAGE_INDICATOR, Panel()));
        return indicator != nullptr ? indicator->GetText().Str() : std::u16string();
    }
    // Captions have to be given as the navigator writes them: the newer year carries a leading
    // space, as in " 2024년", the older one does not, and the page being shown is in brackets, so
    // on the third page "2" is a button's caption but "3" is not.
    CControl* NavigatorButton(const std::u16string& caption)
    {
        // The search is limited to the navigator found by its id, so that a short caption such as
        // "2" cannot be answered by a control elsewhere on the page. It starts from the top page
        // because the navigator is in the panel when there is a list and directly on the screen
        // when there is none.
        return FindByText(caption, FindWithin(TopPage(), [](CControl* control) {
                              return control->m_id == CGuestbookScreen::ID_NAVIGATOR;
                          }));
    }
};

// The screen, the head of the list and the navigator are compared as separate tables, and the ten
// rows between are covered by a loop over the one property that matters for them, the reply
// button.
TEST_F(GuestbookPage, TheOwnerSeesTheYearsFirstPageWithAReplyButtonOnEachEntry)
{
    // Kind, year, page, filter and delete mode are left to their defaults, which the request
    // checked next shows to be this year's first page without a writer.
    CGuestbookScreen* guestbook = Open(kJiwoo, u"jiwoo", u"정지우");
    ASSERT_NE(guestbook, nullptr);
    // The whole list of calls is compared, not just the last one, so this also proves that opening
    // the page takes a single request. The service counts pages from 1 while the screen's index
    // starts at 0.
    EXPECT_EQ(ServiceCalls(), Lines{"GET /hmyd.svc/jiwoo/visitbook/year/2024/withreply?page=1"});
    // The dump of the screen ends at the scroll view: kOwnPage has no children under it. The list
    // inside is therefore dumped from Panel() and compared on its own.
    EXPECT_EQ(DumpTree(guestbook), kOwnPage);
    const Lines panel = DumpTree(Panel());
    EXPECT_EQ(Head(panel, kOwnFirstGroups.size()), kOwnFirstGroups);
    // The navigator comes after all the entries, far beyond what the head of the list covers, so
    // it is cut out by its row. Its position of 2566 still depends on the height of every group
    // above it, and a change in any row's height shows up here.
    EXPECT_EQ(Subtree(panel, "CPageNavigator 10"), kOwnNavigator);
    EXPECT_EQ(Indicator(), u"( 3 / 24 )");
    // An assertion and not an expectation: with no rows the loop below would have nothing to check
    // and would pass.
    ASSERT_EQ(Entries().size(), 10U);
    // The table of the first groups stops within the fourth day, so the remaining rows of the page
    // are only checked here. The row's index is printed to tell which one failed.
    for (CGuestbookEntryRow* row : Entries()) {
        EXPECT_NE(row->FindChild(CGuestbookEntryRow::kReplyButtonId), nullptr) << row->GetIndex();
    }
    Shoot("guestbook-own-several-pages");
}

// The same guestbook and page as in the owner's test, opened by another member, so that the
// differences between the tables come from the viewer alone.
TEST_F(GuestbookPage, AVisitorSeesTheFilterOverTheListAndNoReplyButtons)
{
    CGuestbookScreen* guestbook = Open(kMinji, u"jiwoo", u"정지우");
    ASSERT_NE(guestbook, nullptr);
    // The filter button takes its place from the list: it stands at 83 to 134, and the scroll view
    // starts at 151 where the owner's starts at 76. Both end on the tab bar at 667. The title is
    // made with the name handed to Open.
    EXPECT_EQ(DumpTree(guestbook), kVisitorPage);
    EXPECT_EQ(Head(DumpTree(Panel()), kVisitorFirstGroups.size()), kVisitorFirstGroups);
    // The reverse of the owner's loop: the lookup by the same id has to come back null for each
    // row, also for those below the groups in the table.
    for (CGuestbookEntryRow* row : Entries()) {
        EXPECT_EQ(row->FindChild(CGuestbookEntryRow::kReplyButtonId), nullptr) << row->GetIndex();
    }
    // The strip behind the filter, at its left edge, is not the screen's grey.
    EXPECT_NE(GetPixel(4, 110), kScreenGrey);
    Shoot("guestbook-visitor-several-pages");
}

// One secret entry is looked at by the guestbook's owner and by a member who is neither its owner
// nor its writer, then another one by the member who wrote it.
TEST_F(GuestbookPage, SecretEntriesShowOnlyToTheOwnerAndTheirWriter)
{
    // Page index 1 is the second page, where the secret entry of 2024-01-30 stands.
    Open(kJiwoo, u"jiwoo", u"정지우", EGuestbookKind::Page, kYear, 1);
    ASSERT_NE(Guestbook(), nullptr);
    // The day groups are numbered from 100 down the page, so 106 is the seventh day. The id is the
    // same for both viewers, because the service still sends the visitor the secret entry, only
    // with other texts; the same panel can be compared twice.
    EXPECT_EQ(Subtree(DumpTree(Panel()), "CEntryListPanel 106"), kSecretDayForOwner);
    Shoot("guestbook-secret-owner");

    Open(kMinji, u"jiwoo", u"정지우", EGuestbookKind::Page, kYear, 1);
    ASSERT_NE(Guestbook(), nullptr);
    EXPECT_EQ(Subtree(DumpTree(Panel()), "CEntryListPanel 106"), kSecretDayForVisitor);
    TapInPanel(FindById(106, Panel()));
    Shoot("guestbook-secret-visitor");
    // Minji's own secret entry on the first page is hers to read, highlighted.
    Open(kMinji, u"jiwoo", u"정지우");
    // The rows are kept in a named vector because the search needs begin and end of the same
    // container, and calling Entries() for each would give iterators of two different ones if it
    // returns by value. The iterator found is also used after the search.
    const std::vector<CGuestbookEntryRow*> rows = Entries();
    // The entry is looked for by its real text, which makes the search itself the test: had the
    // service hidden it from its writer, the row would hold the replacement text and nothing would
    // be found.
    const auto own = std::find_if(rows.begin(), rows.end(), [](CGuestbookEntryRow* row) {
        return row->m_body.GetText() == CString(u"비밀: 할머니 생신 선물로 네 그림 액자 어때?");
    });
    ASSERT_NE(own, rows.end());
    // A line of the dump has only class, id, rectangle, caption and one number, nothing that would
    // tell a highlight, so the mark is read from the row's header.
    EXPECT_EQ((*own)->m_header.m_newMark, 1);
}

// The steps form one walk and depend on each other: each taps a button of the page that the step
// before has opened. The test starts on the last page, so that the first step goes back within the
// year before the years are changed.
TEST_F(GuestbookPage, ThePagesAndTheYearsOpenFromTheNavigator)
{
    // Index 2 is the third and last page. Its list is short, four entries, so the panel is
    // compared whole, including the navigator that closes it at 904, 16 pixels below the last
    // group.
    CGuestbookScreen* guestbook = Open(kMinji, u"jiwoo", u"정지우", EGuestbookKind::Page, kYear, 2);
    ASSERT_NE(guestbook, nullptr);
    EXPECT_EQ(DumpTree(Panel()), kThirdPage);
    EXPECT_EQ(guestbook->GetPageIndex(), 2);
    Shoot("guestbook-third-page");
    // The call holds the page as the service counts it and the page field as the screen does, one
    // less: the button "2" asks for page=2 and leaves the index at 1.
    struct SStep
    {
        const char16_t* caption;
        const char* call;
        int year;
        int page;
    };
    // From the third page to the second, from there to the older year, and back to the newer one.
    // Both changes of year land on the first page of that year, index 0, whatever page was shown
    // before; the second step proves it, since it leaves from index 1.
    const SStep steps[] = {
        {u"2", "GET /hmyd.svc/jiwoo/visitbook/year/2024/withreply?page=2", 2024, 1},
        {u"2023년", "GET /hmyd.svc/jiwoo/visitbook/year/2023/withreply?page=1", 2023, 0},
        {u" 2024년", "GET /hmyd.svc/jiwoo/visitbook/year/2024/withreply?page=1", 2024, 0},
    };
    for (const SStep& step : steps) {
        SCOPED_TRACE(ToUtf8(step.caption));
        // Looked up afresh in each step, since every page that opens has its own navigator and the
        // button of the one before is gone with it.
        CControl* button = NavigatorButton(step.caption);
        ASSERT_NE(button, nullptr);
        TapInPanel(button);
        // The pointer has to be taken again after the tap: the page it pointed to has been
        // replaced, and the year and index below must be read from the new one.
        guestbook = Settled();
        ASSERT_NE(guestbook, nullptr);
        // Only the last call is compared, because the record still holds the requests of the
        // earlier steps.
        EXPECT_EQ(ServiceCalls().back(), step.call);
        EXPECT_EQ(guestbook->GetYear(), step.year);
        EXPECT_EQ(guestbook->GetPageIndex(), step.page);
        // The page replaced the one before: the opener stays right under it.
        EXPECT_EQ(Manager().GetHistoryAt(Manager().GetHistoryCount() - 1), m_opener);
    }
}

// Each tap that leads away leaves the guestbook, so the page is opened anew before the next case.
// The owner's three ways out come first, then the visitor's write button, then the visitor's view
// of an earlier year.
TEST_F(GuestbookPage, AnEmptyGuestbookInvitesItsOwnerToTheFriendsAndAVisitorToWrite)
{
    ASSERT_NE(Open(kTaeyang, u"taeyang", u"김태양"), nullptr);
    EXPECT_EQ(DumpTree(TopPage()), kEmptyForOwner);
    // No list was built at all, not an empty one: the text, the button and the navigator are
    // direct children of the screen.
    EXPECT_EQ(Panel(), nullptr);
    Shoot("guestbook-empty-owner");
    Tap(FindById(CGuestbookScreen::ID_FRIENDS_BUTTON));
    ASSERT_TRUE(WaitForScreen(u"CIeumListScreen"));
    // The friend list opened this way clears the history, as it does from its tab, so there is no
    // guestbook to go back to.
    EXPECT_EQ(Manager().GetHistoryCount(), 0);
    // The button reaches under the tab bar, which keeps its tabs' taps: the own home's tab opens
    // the home page, not the friend list; below the picture the button still answers.
    ASSERT_NE(Open(kTaeyang, u"taeyang", u"김태양"), nullptr);
    // The point lies in two controls at once. The button covers x 160 to 482 and y 345 to 741; the
    // second tab is at 132 to 236 across and 4 to 77 down in a bar that starts at 667, so 671 to
    // 744 on the screen. The home screen opening proves that the tab bar is asked first.
    TapAt(184, 706);
    ASSERT_TRUE(WaitForRequests());
    ASSERT_TRUE(WaitForScreen(u"CHomeScreen"));
    ASSERT_NE(Open(kTaeyang, u"taeyang", u"김태양"), nullptr);
    // This point is inside the button as well, but above the navigator's top edge at 575 and the
    // tab bar's at 667, so nothing else lies over it.
    TapAt(400, 560);
    ASSERT_TRUE(WaitForScreen(u"CIeumListScreen"));

    ASSERT_NE(Open(kMinji, u"taeyang", u"김태양"), nullptr);
    EXPECT_EQ(DumpTree(TopPage()), kEmptyForVisitor);
    Shoot("guestbook-empty-visitor");
    // The id is only unique on this page. In a filled guestbook 101 is also the second day group
    // and the navigator's second page button; here there are no groups and the navigator has the
    // single page button 100.
    Tap(FindById(101)); // the write button of the empty page
    ASSERT_TRUE(WaitForScreen(u"CTextInputScreen"));
    // A visitor's entry may be secret.
    EXPECT_NE(dynamic_cast<CInputFormScreen*>(TopPage())->GetSecretCheckBox(), nullptr);
    // Left without writing: the same empty page again, nothing asked of the service.
    const std::size_t calls = ServiceCalls().size();
    // The count of calls was taken while the form was open, so a reload of the guestbook on the
    // way back would show as one call more.
    LeaveForm();
    ASSERT_TRUE(WaitForScreen(u"CGuestbookScreen"));
    EXPECT_EQ(DumpTree(TopPage()), kEmptyForVisitor);
    EXPECT_EQ(ServiceCalls().size(), calls);

    ASSERT_NE(Open(kMinji, u"taeyang", u"김태양", EGuestbookKind::Page, 2023), nullptr);
    // Against this year's table the navigator is turned round: the newer year's button stands in
    // front, in place of the two picture buttons, and two other picture buttons stand at the end
    // where the older year was. The widths add up to 250 either way, so the navigator's page
    // button stays at 215.
    EXPECT_EQ(DumpTree(TopPage()), kEarlierEmptyForVisitor);
}

// Three refusals: the visitor's and the owner's view of a guestbook that is switched off, and a
// request that the service itself turns down.
TEST_F(GuestbookPage, AClosedGuestbookSaysSoAndTakesNoEntry)
{
    CGuestbookScreen* guestbook = Open(kMinji, u"dayeon", u"윤다연");
    ASSERT_NE(guestbook, nullptr);
    // The state is checked apart from the text, because an empty guestbook shows its message in
    // the same label 11 and is nevertheless open.
    EXPECT_FALSE(guestbook->IsOpen());
    EXPECT_EQ(DumpTree(TopPage()), kClosedForVisitor);
    // No strip behind the filter on a page that shows a text.
    EXPECT_EQ(GetPixel(4, 110), kScreenGrey);
    Shoot("guestbook-closed");
    // Counted before the tap, so that the check after the message is closed covers both the tap on
    // the title button and the answer to the box: the page knows that it is closed without asking
    // again.
    const std::size_t calls = ServiceCalls().size();
    TapTitleRight();
    EXPECT_EQ(BoxText(), u"해당 방명록이 닫혀 있습니다.");
    EXPECT_EQ(Box()->GetTitle(), CString(u"알림"));
    Tap(FindByText(u"확인"));
    // Still the very same screen object: the message neither opened the form nor reloaded the
    // page.
    EXPECT_EQ(TopPage(), guestbook);
    EXPECT_EQ(ServiceCalls().size(), calls);

    ASSERT_NE(Open(kDayeon, u"dayeon", u"윤다연"), nullptr);
    EXPECT_EQ(DumpTree(TopPage()), kClosedForOwner);

    // A corporate home page's guestbook is not for this version.
    AddFault("kind=refuse&status=503&description=법인 홈뜰입니다&path=hmyd.svc/jiwoo/visitbook&count=1");
    // The refusal has to be set up before this, since the page is asked for while it opens. The
    // same member opens the same guestbook normally in the other tests, so the text below can only
    // come from the refusal.
    ASSERT_NE(Open(kMinji, u"jiwoo", u"정지우"), nullptr);
    EXPECT_EQ(GetControlText(FindById(CGuestbookScreen::ID_EMPTY_TEXT)),
              u"현재 버젼에서 보밀 뜰는 제공하고 있지 않습니다");
}

// The member is a visitor here, yet gets the text and the friends button that an empty guestbook
// otherwise shows to its owner, not the visitor's write button.
TEST_F(GuestbookPage, AFilteredYearWithoutTheMembersEntriesShowsTheInvitationAlone)
{
    ASSERT_NE(
        Open(kJunho, u"hyunwoo", u"최현우", EGuestbookKind::Page, kYear, 0, EGuestbookFilter::OwnEntries),
        nullptr);
    // The filter is the service's work: the viewer's own id goes into the request as writer, in
    // front of the page.
    EXPECT_EQ(ServiceCalls().back(),
              "GET /hmyd.svc/hyunwoo/visitbook/year/2024/withreply?writer=junho&page=1");
    // The table has neither the filter button nor the navigator, unlike the visitor's page of an
    // empty guestbook, which keeps both.
    EXPECT_EQ(DumpTree(TopPage()), kFilteredWithoutEntries);
    Shoot("guestbook-filtered-empty");
}

// The visitor may delete only the entries written by that member, the owner everything on the
// page, replies included. Both views are of the same year's first page.
TEST_F(GuestbookPage, InDeleteModeOnlyWhatTheMemberMayDeleteHasACheckBox)
{
    // The filter and the mode are separate arguments, and the test passes both: the last one turns
    // on the check boxes, the one before it limits the list to the member's own entries.
    ASSERT_NE(
        Open(kMinji, u"jiwoo", u"정지우", EGuestbookKind::Page, kYear, 0, EGuestbookFilter::OwnEntries, 1),
        nullptr);
    EXPECT_EQ(ServiceCalls().back(), "GET /hmyd.svc/jiwoo/visitbook/year/2024/withreply?writer=minji&page=1");
    EXPECT_EQ(DumpTree(TopPage()), kVisitorDeleteMode);
    // Compared whole, since a check box too many is as wrong as one missing: the table fixes that
    // the replies under the visitor's entries have none. The list is a single page, so its end
    // with the navigator is included.
    EXPECT_EQ(DumpTree(Panel()), kVisitorDeleteList);
    Shoot("guestbook-delete-mode-visitor");

    ASSERT_NE(
        Open(kJiwoo, u"jiwoo", u"정지우", EGuestbookKind::Page, kYear, 0, EGuestbookFilter::AllEntries, 1),
        nullptr);
    // The groups grow by the replies' check boxes. An entry row keeps its 178, as the box takes
    // the place of the reply button, but a reply row goes from 102 to 167; so panel 101 is 20 +
    // 178 + 167 = 365 high and ends at 596 instead of 531.
    EXPECT_EQ(Head(DumpTree(Panel()), kOwnerDeleteGroups.size()), kOwnerDeleteGroups);
    // The table ends within the third day, and these two loops carry the rule to the rest of the
    // page.
    for (CGuestbookEntryRow* row : Entries()) {
        EXPECT_NE(row->FindChild(CGuestbookEntryRow::kCheckBoxId), nullptr) << row->GetIndex();
    }
    // Replies are separate rows with a check box id of their own, so they need a loop of their
    // own; finding the box of an entry says nothing about the reply below it.
    for (CReplyRow* row : Replies()) {
        EXPECT_NE(row->FindChild(CReplyRow::kCheckBoxId), nullptr) << row->GetIndex();
    }
    Shoot("guestbook-delete-mode-owner");
}

} // namespace
