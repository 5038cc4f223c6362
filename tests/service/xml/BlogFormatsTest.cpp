/*
 * Checks how five blog answer formats turn XML into records: main page, profile, thumbnails, menu
 * list and folder list. Each format test builds its full answer and the expected fields from the
 * same element lists and hands both to CheckAnswerTable, with the parser and record type as
 * template arguments. The further cases start from a copy of the filled record, so an expected map
 * also states that the old values are gone. Empty fields stay out of the dump, which is why short
 * cases list only what they fill. Two more tests go round the table: one reads the parser's
 * section, the other clears a single picture item.
 */
#include "service/xml/BlogFolderListParser.h"
#include "service/xml/BlogMainParser.h"
#include "service/xml/BlogMenuListParser.h"
#include "service/xml/BlogProfileParser.h"
#include "service/xml/BlogThumbnailParser.h"

#include "service/xml/AnswerRecordDump.h"
#include "service/xml/AnswerTable.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace {

// Used by both the main page and the profile tests. Elements writes the texts into the XML without
// escaping, so a new value must not contain & or <. The literals must be compiled as UTF-8,
// because WideFromUtf8 decodes the answer that way and the dump is compared with the same bytes.
const ElementList kProfileTexts = {
    {"yard_title", "하나의 블로그"},
    {"yard_domain", "hana"},
    {"name", "김하나"},
    {"bloodcd", "A"},
    {"gendercd", "F"},
    {"email", "hana@example.test"},
    {"hphone", "02-123-4567"},
    {"wphone", "02-765-4321"},
    {"hcellphone", "010-1111-2222"},
    {"postcode", "100-100"},
    {"haddress", "서울"},
    {"haddress2", "중구"},
    {"bopensearch", "Y"},
    {"birth", "19800101"},
    {"firstlogin", "20090101"},
    {"lastlogin", "20090905"},
    {"blood", "A형"},
    {"hmyd_open", "1"},
    {"hmyd_id", "hana1"},
    {"image", "http://img.example.test/me.jpg"},
    {"nickname", "하나"},
    {"content", "반가워요"},
};
// Kept in plain decimal form because the record holds numbers and the dump prints them back. A
// value with trailing letters would be cut to its leading digits and no longer match the expected
// text.
const ElementList kProfileNumbers = {{"blunar", "1"}, {"cate_cd", "12"}};
// Merged under the same empty prefix as the profile lists, so its names must differ from theirs:
// Merge inserts without overwriting and would silently keep the first value of a repeated name.
const ElementList kYardIndex = {
    {"todayis", "맑음"},           {"intro", "어서 오세요"}, {"photoview_use_yn", "Y"},
    {"total_visitor_cnt", "1000"}, {"new_visitor_cnt", "7"},
};
// Several names here also occur in the post, comment and menu lists, and the parser has to route
// them by section. The values therefore differ: lmenu_seq is 1 for the picture, 4 for the post, 8
// for the comment and 10 for the menu, so a value put in the wrong entry shows up in the
// comparison.
const ElementList kRecentImage = {
    {"lmenu_seq", "1"}, {"smenu_seq", "2"},          {"post_seq", "3"},
    {"title", "바다"},  {"file_link", "http://f/1"}, {"file_nm", "1.jpg"},
    {"fid", "f1"},      {"image", "t1.jpg"},         {"file_type", "jpg"},
};
// The leading zero in comment_cnt shows that the field is kept as text; as a number it would be
// dumped as 5.
const ElementList kRecentPost = {
    {"id", "hana1"},    {"title", "첫 글"}, {"comment_cnt", "05"}, {"write_cnt", "2"},
    {"lmenu_seq", "4"}, {"smenu_seq", "5"}, {"post_seq", "6"},
};
// Shares id with the post list but with another value, guest against hana1, since id goes to the
// comment in this section and to the post elsewhere.
const ElementList kRecentComment = {
    {"id", "guest"},   {"content", "잘 봤어요"}, {"write_dt", "200909051230"},
    {"post_seq", "7"}, {"lmenu_seq", "8"},       {"smenu_seq", "9"},
};
// Has the same values as menu1 in the menu list test except totalview_yn. The main page record
// keeps that field as text, so y survives here, while the menu list reads it as a number.
const ElementList kMainMenu = {
    {"lmenu_seq", "10"},    {"menu_nm", "일기"},    {"general_fid", "g1"}, {"general_fnm", "g.png"},
    {"focus_fid", "f1"},    {"focus_fnm", "f.png"}, {"require_type", "1"}, {"totalview_yn", "y"},
    {"board_cat_seq", "3"}, {"smenu_cnt", "4"},     {"menu_order", "1"},
};

// The main page answer reuses element names across its sections, so most of these cases are about
// which entry a value lands in, and when that entry is added to its list.
TEST(BlogMainFormat, AnswersToRecords)
{
    // One entry per list is enough to reach the fields of each entry type. The counts under the
    // names ending in # are merged in by hand, because Fields produces only the elements
    // themselves.
    const AnswerCase full = {
        "every section",
        "<list><profile>" + Elements(kProfileTexts) + Elements(kProfileNumbers) + "</profile><yard_index>" +
            Elements(kYardIndex) + "</yard_index><recent_images><postimg>" + Elements(kRecentImage) +
            "</postimg></recent_images><recent_posts><post>" + Elements(kRecentPost) +
            "</post></recent_posts><recent_comments><comment>" + Elements(kRecentComment) +
            "</comment></recent_comments><lmenus><lmenu>" + Elements(kMainMenu) + "</lmenu></lmenus></list>",
        Merge({Fields("", kProfileTexts),
               Fields("", kProfileNumbers),
               Fields("", kYardIndex),
               {{"recent_images#", "1"}, {"recent_posts#", "1"}, {"recent_comments#", "1"}, {"menus#", "1"}},
               Fields("recent_images[0].", kRecentImage),
               Fields("recent_posts[0].", kRecentPost),
               Fields("recent_comments[0].", kRecentComment),
               Fields("menus[0].", kMainMenu)}),
    };
    // Values collect in a pending entry that the end tag of the entry appends. In the case of the
    // section lasting past its end tag, title and post_seq follow the closed recent_posts, yet T
    // and 9 still reach the pending post, and the end of post adds it. The id q arrives inside
    // lmenus, before any post has started, and is still there when the empty post closes, so start
    // tags do not reset the pending entry. Likewise lmenu_seq 1 precedes postimg and is added by
    // its end.
    CheckAnswerTable<CBlogMainParser, CBlogMainResult>(
        full,
        {
            {"a title before any section is dropped; in recent images it fills the picture",
             "<list><title>x</title><recent_images><postimg><title>T</title><image>i.jpg</image></postimg>"
             "</recent_images></list>",
             {{"recent_images#", "1"}, {"recent_images[0].title", "T"}, {"recent_images[0].image", "i.jpg"}}},
            {"content fills a recent comment but not a recent post",
             "<list><recent_posts><post><content>no</content><id>p</id></post></"
             "recent_posts><recent_comments>"
             "<comment><content>yes</content><id>c</id></comment></recent_comments></list>",
             {{"recent_posts#", "1"},
              {"recent_posts[0].id", "p"},
              {"recent_comments#", "1"},
              {"recent_comments[0].content", "yes"},
              {"recent_comments[0].id", "c"}}},
            {"a section lasts past its end tag",
             "<list><recent_posts></recent_posts><title>T</title><post_seq>9</post_seq><post></post>"
             "<recent_comments></recent_comments></list>",
             {{"recent_posts#", "1"}, {"recent_posts[0].title", "T"}, {"recent_posts[0].post_seq", "9"}}},
            {"image and content belong to the profile only in its section",
             "<list><profile><image>me.jpg</image></profile><lmenus><image>x</image><content>c</content></"
             "lmenus>"
             "</list>",
             {{"image", "me.jpg"}}},
            {"an id outside recent comments fills the post entry",
             "<list><lmenus><id>q</id></lmenus><recent_posts><post></post></recent_posts></list>",
             {{"recent_posts#", "1"}, {"recent_posts[0].id", "q"}}},
            {"lmenu_seq follows the section; an empty-element tag commits",
             "<list><recent_images><lmenu_seq>1</lmenu_seq><postimg/></"
             "recent_images><lmenus><lmenu><lmenu_seq>2"
             "</lmenu_seq></lmenu></lmenus></list>",
             {{"recent_images#", "1"},
              {"recent_images[0].lmenu_seq", "1"},
              {"menus#", "1"},
              {"menus[0].lmenu_seq", "2"}}},
            {"numbers and texts",
             "<list><blunar>1</blunar><yard_index><total_visitor_cnt>12x</total_visitor_cnt></yard_index>"
             "<recent_posts><post><comment_cnt>05</comment_cnt></post></recent_posts></list>",
             {{"blunar", "1"},
              {"total_visitor_cnt", "12"},
              {"recent_posts#", "1"},
              {"recent_posts[0].comment_cnt", "05"}}},
            {"nothing of the earlier owner stays",
             "<list><profile><name>Other</name></profile></list>",
             {{"name", "Other"}}},
        });
}

// Drives the parser by hand because the section is parser state and never appears in a record
// dump.
TEST(BlogMainFormat, SectionStateFollowsStartTagsOnly)
{
    CBlogMainParser parser;
    CBlogMainResult result;
    EXPECT_EQ(CBlogMainParser::Section::None, parser.GetSection());
    ASSERT_TRUE(parser.SetResult(&result));
    // The mixed-case tag must still select the section, so tag names are matched without regard to
    // case. Neither its end tag nor that of list may set the section back to None.
    ASSERT_TRUE(parser.SetText(u"<list><Recent_Comments></Recent_Comments><yard_index/></list>"));
    parser.Parse();
    // The empty-element tag reports only its end, so the section stays.
    EXPECT_EQ(CBlogMainParser::Section::RecentComments, parser.GetSection());
}

// Unlike the main page parser, this one takes image and content at any depth, even inside
// recent_comments, since it has no other entry they could belong to.
TEST(BlogProfileFormat, AnswersToRecords)
{
    // Fields that the main page test does not place in the profile section: there todayis and
    // intro come from yard_index, and fid_fnm is not used.
    const ElementList extra = {{"fid_fnm", "face.png"}, {"todayis", "흐림"}, {"intro", "소개"}};
    const AnswerCase full = {
        "every field",
        "<profile>" + Elements(kProfileTexts) + Elements(kProfileNumbers) + Elements(extra) + "</profile>",
        Merge({Fields("", kProfileTexts), Fields("", kProfileNumbers), Fields("", extra)}),
    };
    CheckAnswerTable<CBlogProfileParser, CBlogProfileResult>(
        full,
        {
            {"blunar is a number",
             "<profile><blunar>1</blunar><cate_cd>x</cate_cd></profile>",
             {{"blunar", "1"}}},
            {"image and content fill the profile anywhere",
             "<profile><recent_comments><content>c</content><image>i</image></recent_comments></profile>",
             {{"content", "c"}, {"image", "i"}}},
            {"nothing of the earlier owner stays", "<profile><name>B</name></profile>", {{"name", "B"}}},
        });
}

// Groups and pictures end up in two separate lists, so pictures[n] numbering runs on across groups
// instead of starting again in each.
TEST(BlogThumbnailFormat, AnswersToRecords)
{
    // The two pictures differ in every field, so a value carried over from one to the other, or a
    // swapped order, fails the comparison.
    const ElementList image1 = {{"post_title", "바다"},         {"post_date", "20090905"},
                                {"original_url", "http://o/1"}, {"thumbnail_url", "http://t/1"},
                                {"home_id", "hana1"},           {"post_seq", "31"}};
    const ElementList image2 = {{"post_title", "Sky"},          {"post_date", "20090906"},
                                {"original_url", "http://o/2"}, {"thumbnail_url", "http://t/2"},
                                {"home_id", "hana2"},           {"post_seq", "32"}};
    const AnswerCase full = {
        "two groups of one picture",
        "<list><totalcount>2</totalcount><totalpages>1</totalpages><group><name>여행</name><lmenu_seq>3</"
        "lmenu_seq><images><count>1</count><image>" +
            Elements(image1) +
            "</image></images></group><group><name>Home</name><lmenu_seq>4</lmenu_seq><images><count>1</"
            "count>"
            "<image>" +
            Elements(image2) + "</image></images></group></list>",
        Merge({{{"totalcount", "2"},
                {"totalpages", "1"},
                {"groups#", "2"},
                {"groups[0].name", "여행"},
                {"groups[0].lmenu_seq", "3"},
                {"groups[0].count", "1"},
                {"groups[1].name", "Home"},
                {"groups[1].lmenu_seq", "4"},
                {"groups[1].count", "1"},
                {"images#", "2"}},
               Fields("images[0].", image1),
               Fields("images[1].", image2)}),
    };
    // Used twice in one answer: the second group's pictures 1, 2 and 3 must land at indexes 3, 4
    // and 5, after those of the first group.
    const std::string threeImages =
        "<images><image><post_seq>1</post_seq></image><image><post_seq>2</post_seq>"
        "</image><image><post_seq>3</post_seq></image></images>";
    // The unfilled count of 4 fits two pictures with spare1 and spare2 in each, so it has to
    // change with the number of pictures in the full answer. The groups of the first case have no
    // name or count, yet both are still added, as groups# shows.
    CheckAnswerTable<CBlogThumbnailParser, CBlogThumbnailResult>(
        full,
        {
            {"two groups of three pictures give two groups and six pictures in one list",
             "<list><group>" + threeImages + "</group><group>" + threeImages + "</group></list>",
             {{"groups#", "2"},
              {"images#", "6"},
              {"images[0].post_seq", "1"},
              {"images[1].post_seq", "2"},
              {"images[2].post_seq", "3"},
              {"images[3].post_seq", "1"},
              {"images[4].post_seq", "2"},
              {"images[5].post_seq", "3"}}},
            {"the totals stay texts",
             "<list><totalcount>007</totalcount><totalpages>x</totalpages></list>",
             {{"totalcount", "007"}, {"totalpages", "x"}}},
        },
        /*unfilled=*/4);
}

// The dump leaves out empty fields, so the expected map says two things at once: the spare texts
// survive Clear, and post_title and post_seq do not.
TEST(BlogPhotoItem, ClearLeavesTheSpareTexts)
{
    CBlogPhotoItem item;
    item.spare1 = u"a";
    item.spare2 = u"b";
    item.post_title = u"t";
    item.post_seq = u"1";
    item.Clear();
    EXPECT_EQ(FieldMap({{"spare1", "a"}, {"spare2", "b"}}), DumpRecord(item).GetFields());
}

TEST(BlogMenuListFormat, AnswersToRecords)
{
    // totalview_yn holds digits because this record stores it as a number; a letter would leave
    // the field out of the dump and the full answer would not match.
    const ElementList menu1 = {
        {"lmenu_seq", "10"},    {"menu_nm", "일기"},    {"general_fid", "g1"}, {"general_fnm", "g.png"},
        {"focus_fid", "f1"},    {"focus_fnm", "f.png"}, {"require_type", "1"}, {"totalview_yn", "2"},
        {"board_cat_seq", "3"}, {"smenu_cnt", "4"},     {"menu_order", "1"},
    };
    const ElementList menu2 = {
        {"lmenu_seq", "11"},    {"menu_nm", "Photo"},   {"general_fid", "g2"}, {"general_fnm", "h.png"},
        {"focus_fid", "f2"},    {"focus_fnm", "i.png"}, {"require_type", "5"}, {"totalview_yn", "6"},
        {"board_cat_seq", "7"}, {"smenu_cnt", "8"},     {"menu_order", "2"},
    };
    const AnswerCase full = {
        "two menus",
        "<list><lmenu>" + Elements(menu1) + "</lmenu><lmenu>" + Elements(menu2) + "</lmenu></list>",
        Merge({{{"menus#", "2"}}, Fields("menus[0].", menu1), Fields("menus[1].", menu2)}),
    };
    // In the first case 3a becomes 3 and y yields no number, so totalview_yn is absent, while
    // menu_order stays the text 02. The second menu B must not inherit smenu_cnt 2 from menu A, so
    // the pending menu is emptied after it is added. The last answer breaks off before the end tag
    // that would add the menu, and its empty map also requires the two earlier menus to be gone.
    CheckAnswerTable<CBlogMenuListParser, CBlogMenuListResult>(
        full,
        {
            {"numbers from leading digits, texts as they are",
             "<list><lmenu><lmenu_seq>3a</lmenu_seq><totalview_yn>y</totalview_yn><menu_order>02</menu_order>"
             "</lmenu></list>",
             {{"menus#", "1"}, {"menus[0].lmenu_seq", "3"}, {"menus[0].menu_order", "02"}}},
            {"a field missing from a later menu is empty there",
             "<list><lmenu><menu_nm>A</menu_nm><smenu_cnt>2</smenu_cnt></lmenu><lmenu><menu_nm>B</menu_nm>"
             "</lmenu></list>",
             {{"menus#", "2"},
              {"menus[0].menu_nm", "A"},
              {"menus[0].smenu_cnt", "2"},
              {"menus[1].menu_nm", "B"}}},
            {"a menu never closed is dropped", "<list><lmenu><menu_nm>A</menu_nm>", {}},
        });
}

TEST(BlogFolderListFormat, AnswersToRecords)
{
    // These fields belong to the record itself and sit beside the smenu elements, so they are
    // expected without a prefix.
    const ElementList head = {{"lmenu_nm", "여행"}, {"lmenu_totalview_yn", "Y"},
                              {"totalcount", "12"}, {"totalpage", "2"},
                              {"pageno", "1"},      {"perpage", "10"}};
    const ElementList folder1 = {{"smenu_seq", "5"},    {"menu_nm", "제주"},  {"link", "http://l/5"},
                                 {"open", "1"},         {"group_no", "g1"},   {"menu_type", "B"},
                                 {"type_nm", "게시판"}, {"diary_use_yn", "N"}};
    const ElementList folder2 = {{"smenu_seq", "6"},   {"menu_nm", "Busan"}, {"link", "http://l/6"},
                                 {"open", "2"},        {"group_no", "g2"},   {"menu_type", "P"},
                                 {"type_nm", "Photo"}, {"diary_use_yn", "Y"}};
    const AnswerCase full = {
        "two folders",
        "<list>" + Elements(head) + "<smenu>" + Elements(folder1) + "</smenu><smenu>" + Elements(folder2) +
            "</smenu></list>",
        Merge({Fields("", head),
               {{"folders#", "2"}},
               Fields("folders[0].", folder1),
               Fields("folders[1].", folder2)}),
    };
    // The second folder has no open element and must not show the 1 of the first. In the paging
    // case perpage is x, which gives no number and so no field, and the two folders of the full
    // answer must have disappeared although the new answer never mentions folders.
    CheckAnswerTable<CBlogFolderListParser, CBlogFolderListResult>(
        full,
        {
            {"a field missing from a later folder is empty there",
             "<list><smenu><smenu_seq>1</smenu_seq><open>1</open></smenu><smenu><smenu_seq>2</smenu_seq>"
             "</smenu></list>",
             {{"folders#", "2"},
              {"folders[0].smenu_seq", "1"},
              {"folders[0].open", "1"},
              {"folders[1].smenu_seq", "2"}}},
            {"only the paging", "<list><pageno>3</pageno><perpage>x</perpage></list>", {{"pageno", "3"}}},
        });
}

} // namespace
