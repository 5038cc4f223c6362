// Where the text of an element that a format does not know goes. The blog, diary and member
// formats drop it, as the home page, upload and board formats do; the news, birthday and friend
// list formats keep the pattern's rule: it lands in the field of the known element around it.
#include "service/xml/AnswerRecordDump.h"
#include "service/xml/AnswerTable.h"
#include "service/xml/BlogCommentListParser.h"
#include "service/xml/BlogFolderListParser.h"
#include "service/xml/BlogGuestbookListParser.h"
#include "service/xml/BlogGuestbookWriteParser.h"
#include "service/xml/BlogMainParser.h"
#include "service/xml/BlogMenuListParser.h"
#include "service/xml/BlogPostListParser.h"
#include "service/xml/BlogPostParser.h"
#include "service/xml/BlogProfileParser.h"
#include "service/xml/BlogThumbnailParser.h"
#include "service/xml/BlogWriteParser.h"
#include "service/xml/CommentUpdateListParser.h"
#include "service/xml/DiaryFolderListParser.h"
#include "service/xml/DiaryItemParser.h"
#include "service/xml/DiaryListParser.h"
#include "service/xml/DiaryReplyListParser.h"
#include "service/xml/DiaryWriteParser.h"
#include "service/xml/IeumBirthdayParser.h"
#include "service/xml/IeumListParser.h"
#include "service/xml/IeumProfileParser.h"
#include "service/xml/IeumUpdateDetailParser.h"
#include "service/xml/LastVersionParser.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// One row of a table: an answer and the full set of fields it must leave. The parser is hidden
// behind a function, so that rows with different parser and record types fit into one array.
struct UnknownTextCase
{
    // Printed when the row fails, as nothing else in the message says which format it was.
    const char* name;
    // Takes the XML text and gives back the dumped record; With builds it.
    std::function<FieldMap(const std::string&)> parse;
    std::string xml;
    // Compared as a whole map, so a stray text in some other field fails the row as surely as a
    // wrong value. A list shows up as its size under "menus#" and as its fields under keys such as
    // "menus[0].menu_nm".
    FieldMap expected;
};

// Neither type can be deduced, as there is no argument, so each row names both. They are separate
// because parsers can share a record: the two blog write parsers both fill a CBlogWriteResult.
template <typename Parser, typename Record>
std::function<FieldMap(const std::string&)> With()
{
    // The lambda captures nothing and runs when the loop reaches the row, not while the table is
    // built.
    return [](const std::string& xml) {
        // A new record for each call, so no row sees what another left behind.
        Record record;
        ParseAnswer<Parser>(xml, record);
        // Turning the record into a map gives all record types one common form that can be
        // compared and printed.
        return DumpRecord(record).GetFields();
    };
}

// The unknown element always comes after some known text, so the two rules give different results.
// With "하나<b>x</b>" in name, a format that drops unknown text leaves "하나"; one that keeps it
// writes "하나" first and then "x" over it, leaving "x".
TEST(UnknownElementText, DroppedOrKeptAsTheFormatSays)
{
    // The first rows are the formats that drop the text, the last three those that keep it. A new
    // format needs its row in the matching group. Some values leave no key: secret_folder is sent
    // as "n" in the diary folders row and is absent from what is expected, while the secret_yn of
    // 1 in the comment page row is listed. The address in the latest version row is found under
    // text3, as that record has general field names.
    const UnknownTextCase cases[] = {
        {"blog main",
         With<CBlogMainParser, CBlogMainResult>(),
         "<list><profile><name>하나<b>x</b></name></profile></list>",
         {{"name", "하나"}}},
        {"blog profile",
         With<CBlogProfileParser, CBlogProfileResult>(),
         "<profile><name>하나<b>x</b></name></profile>",
         {{"name", "하나"}}},
        {"thumbnails",
         With<CBlogThumbnailParser, CBlogThumbnailResult>(),
         "<list><totalcount>3<b>x</b></totalcount></list>",
         {{"totalcount", "3"}}},
        {"blog menus",
         With<CBlogMenuListParser, CBlogMenuListResult>(),
         "<list><lmenu><menu_nm>메뉴<b>x</b></menu_nm></lmenu></list>",
         {{"menus#", "1"}, {"menus[0].menu_nm", "메뉴"}}},
        {"blog folders",
         With<CBlogFolderListParser, CBlogFolderListResult>(),
         "<list><lmenu_nm>폴더<b>x</b></lmenu_nm></list>",
         {{"lmenu_nm", "폴더"}}},
        {"post page",
         With<CBlogPostListParser, CBlogPostListResult>(),
         "<list><totalcount>3<b>x</b></totalcount></list>",
         {{"totalcount", "3"}}},
        {"one post",
         With<CBlogPostParser, CBlogPostResult>(),
         "<list><post><title>제목<b>x</b></title></post></list>",
         {{"title", "제목"}}},
        {"comment page",
         With<CBlogCommentListParser, CBlogCommentListResult>(),
         "<list><content>글<b>x</b></content><secret_yn>1</secret_yn></list>",
         {{"comments#", "1"}, {"comments[0].content", "글"}, {"comments[0].secret_yn", "1"}}},
        {"blog guestbook",
         With<CBlogGuestbookListParser, CBlogGuestbookListResult>(),
         "<list><notice>공지<b>x</b></notice></list>",
         {{"notice", "공지"}}},
        {"blog write",
         With<CBlogWriteParser, CBlogWriteResult>(),
         "<response><data>ok<b>x</b></data></response>",
         {{"data", "ok"}}},
        {"blog guestbook write",
         With<CBlogGuestbookWriteParser, CBlogWriteResult>(),
         "<response><data>ok<b>x</b></data></response>",
         {{"data", "ok"}}},
        {"diary folders",
         With<CDiaryFolderListParser, CDiaryFolderListResult>(),
         "<data><folder_nm>여행<b>x</b></folder_nm><secret_folder>n</secret_folder></data>",
         {{"folders#", "1"}, {"folders[0].folder_nm", "여행"}}},
        {"diary page",
         With<CDiaryListParser, CDiaryListResult>(),
         "<data><diary_content><diary_message2>맑음<b>x</b></diary_message2></diary_content></data>",
         {{"entries#", "1"}, {"entries[0].diary_message2", "맑음"}}},
        // Its end tags close the innermost element, the unknown one too.
        {"diary write",
         With<CDiaryWriteParser, CDiaryWriteResult>(),
         "<data><diary_seq>78<b>x</b></diary_seq></data>",
         {{"diary_seq", "78"}}},
        {"diary entry",
         With<CDiaryItemParser, CDiaryItemResult>(),
         "<data><diary_message>글<b>x</b></diary_message></data>",
         {{"diary_message", "글"}}},
        {"diary comments",
         With<CDiaryReplyListParser, CDiaryReplyListResult>(),
         "<data><tot_cnt>12<b>x</b></tot_cnt></data>",
         {{"tot_cnt", "12"}}},
        {"one friend's news",
         With<CIeumUpdateDetailParser, CIeumUpdateDetailResult>(),
         "<data><response><ie_name>벗<b>x</b></ie_name></response></data>",
         {{"ie_name", "벗"}}},
        {"friend profile",
         With<CIeumProfileParser, CIeumProfileResult>(),
         "<data><profile_email>a@example.test<b>x</b></profile_email></data>",
         {{"profile_email", "a@example.test"}}},
        {"latest version",
         With<CLastVersionParser, CFourStringResult>(),
         "<updateinfos><updateinfo><url>http://u.example.test/<b>x</b></url></updateinfo></updateinfos>",
         {{"text3", "http://u.example.test/"}}},
        // The pattern's rule: the text lands in the field around it, and of several pieces the last
        // one stays.
        {"new comments",
         With<CCommentUpdateListParser, CCommentUpdateListResult>(),
         "<data><comment_list><comment_info><comment_content>글<b>x</b></comment_content></comment_info>"
         "</comment_list></data>",
         {{"comments#", "1"}, {"comments[0].comment_content", "x"}}},
        {"birthdays",
         With<CIeumBirthdayParser, CIeumBirthdayResult>(),
         "<data><birthday><ie_name>벗<b>x</b></ie_name></birthday></data>",
         {{"birthdays#", "1"}, {"birthdays[0].ie_name", "x"}}},
        {"friend list",
         With<CIeumListParser, CIeumListResult>(),
         "<data><group_nm>G<b>x</b></group_nm></data>",
         {{"group_nm", "x"}}},
    };
    for (const UnknownTextCase& item : cases) {
        // EXPECT lets the remaining rows run after a failure, so one run shows all the formats
        // that differ.
        EXPECT_EQ(item.expected, item.parse(item.xml)) << item.name;
    }
}

} // namespace

namespace {

// Element names are matched in any letter case, known and unknown ones alike: an unknown
// element ends at an end tag of the same name once both are lower-cased (Greek capitals
// included), and text after it goes to the known element around it again.
TEST(UnknownElementText, NamesMatchInAnyLetterCase)
{
    // All rows use the blog profile parser, which drops unknown text, so "x" must never appear.
    // What tells the rows apart is "둘", the text after the unknown element. If that element was
    // closed, "둘" goes to name and replaces "하나". In the last row β is not closed by γ, so "둘"
    // still counts as inside the unknown element and is dropped, and "하나" stays. The row with the
    // Greek capital would end the same way if just the letters A to Z were lower-cased.
    const UnknownTextCase cases[] = {
        {"known names",
         With<CBlogProfileParser, CBlogProfileResult>(),
         "<PROFILE><Name>하나</NAME></Profile>",
         {{"name", "하나"}}},
        {"an unknown element closed in another case",
         With<CBlogProfileParser, CBlogProfileResult>(),
         "<profile><name>하나<B>x</b>둘</name></profile>",
         {{"name", "둘"}}},
        {"an unknown Greek element closed in lower case",
         With<CBlogProfileParser, CBlogProfileResult>(),
         "<profile><name>하나<Α>x</α>둘</name></profile>",
         {{"name", "둘"}}},
        {"an unknown element left open drops the text after it",
         With<CBlogProfileParser, CBlogProfileResult>(),
         "<profile><name>하나<β>x</γ>둘</name></profile>",
         {{"name", "하나"}}},
    };
    for (const UnknownTextCase& item : cases) {
        // The whole map is compared here too, so name must be the one field that was filled.
        EXPECT_EQ(item.expected, item.parse(item.xml)) << item.name;
    }
}

} // namespace
