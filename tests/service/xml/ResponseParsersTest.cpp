/*
 * Feeds short XML answers to the response parsers and checks what each one leaves in its record:
 * texts, numbers, flags and lists of entries. The parser tests go through ParseInto, which builds
 * a new parser, gives it the text and the record, and runs it. Several tests send a second answer
 * into the same record, so a value left over from the first would show. The lists are tried with
 * later entries that lack some elements, so a value carried over from the entry before would show
 * too. The first test calls two conversion helpers directly, without a parser.
 */
#include "service/xml/ApiErrorInfo.h"
#include "service/xml/ApiErrorParser.h"
#include "service/xml/GuestbookListParser.h"
#include "service/xml/GuestbookListResult.h"
#include "service/xml/HomeMainParser.h"
#include "service/xml/HomeMainResult.h"
#include "service/xml/IeumUpdateListParser.h"
#include "service/xml/IeumUpdateListResult.h"
#include "service/xml/IntroParser.h"
#include "service/xml/IntroResult.h"
#include "service/xml/LoginParser.h"
#include "service/xml/LoginResult.h"
#include "service/xml/MainIdParser.h"
#include "service/xml/MainIdResult.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace {

// Record is deduced from the argument, so callers name just the parser. The function returns void
// because the ASSERT macros need that. A failed ASSERT leaves this function alone: the calling
// test goes on and checks the record as it then stands.
template <typename Parser, typename Record>
void ParseInto(const char16_t* xml, Record& record)
{
    // A new parser for each call, so between two parses in a test nothing but the record carries
    // over.
    Parser parser;
    ASSERT_TRUE(parser.SetText(xml));
    ASSERT_TRUE(parser.SetResult(&record));
    // The result code is not looked at, so a broken answer is no failure here and the malformed
    // answers can use the same path. The tests judge by the record.
    parser.Parse();
}

TEST(ResponseParserHelpers, BoardKindsAndAnsiText)
{
    // The whole name has to match, in either letter case: "DIARY" gives 1 like "diary", but
    // "photos" gives 0 although it starts with "photo". An empty or unknown name gives 0 as well.
    const struct
    {
        const char16_t* text;
        int kind;
    } kinds[] = {{u"diary", 1},  {u"DIARY", 1}, {u"Photo", 2}, {u"photo", 2},
                 {u"photos", 0}, {u"", 0},      {u"blog", 0}};
    for (const auto& item : kinds) {
        EXPECT_EQ(item.kind, ToBoardKind(item.text)) << ToUtf8(item.text);
    }
    // Null reads as an unknown kind and is not an error.
    EXPECT_EQ(0, ToBoardKind(nullptr));
    // The length counts bytes, not characters. Each of these Korean characters takes two bytes in
    // the ANSI page, so 4 gives both and 2 gives the first alone.
    EXPECT_EQ(CString(u"홈뜰"), AnsiToString("\xC8\xA8\xB6\xE3", 4));
    EXPECT_EQ(CString(u"홈"), AnsiToString("\xC8\xA8\xB6\xE3", 2));
    // Either a zero length or a null pointer is enough for an empty text, whatever the other
    // argument says.
    EXPECT_EQ(CString(), AnsiToString("abc", 0));
    EXPECT_EQ(CString(), AnsiToString(nullptr, 3));
}

TEST(ApiErrorParser, ReadsBothErrorShapesInAnyOrderAndCase)
{
    CApiErrorInfo info;
    // Set by hand before the parse. The answer below has no ReturnType element, so nothing but
    // clearing the record can empty this field.
    info.ReturnType = u"stale";
    ParseInto<CApiErrorParser>(
        u"<HttpStatusData><HttpStatusCode>500</HttpStatusCode><Description>점검 중</Description>"
        u"</HttpStatusData>",
        info);
    EXPECT_EQ(CString(u"점검 중"), info.Description);
    EXPECT_EQ(CString(u"500"), info.HttpStatusCode);
    // Cleared at the start of the document.
    EXPECT_EQ(CString(), info.ReturnType);

    ParseInto<CApiErrorParser>(u"<HTTPSPAMDATA><IMAGEPATH>http://pictures.example.test:8080/c.jpg</IMAGEPATH>"
                               u"<CODE>B17</CODE><ReturnType>0</ReturnType></HTTPSPAMDATA>",
                               info);
    // This answer has its names in capitals and its image path ahead of its code, and the fields
    // still fill.
    EXPECT_EQ(CString(u"B17"), info.Code);
    EXPECT_EQ(CString(u"http://pictures.example.test:8080/c.jpg"), info.ImagePath);
    EXPECT_EQ(CString(u"0"), info.ReturnType);
    // The first answer filled Description and this one has none, so the record was cleared again.
    EXPECT_EQ(CString(), info.Description);

    // A self-closed element leaves its field; an unknown element's text goes to the field of
    // the known element around it, and its end does not close that element.
    ParseInto<CApiErrorParser>(
        u"<httpstatusdata><description>a<b>inner</b></description><code/></httpstatusdata>", info);
    // "a" reaches the field first and "inner" then replaces it. Pieces of text are not joined, or
    // this would read "ainner".
    EXPECT_EQ(CString(u"inner"), info.Description);
    // Code held "B17" from the answer before. The empty element writes nothing, so the empty text
    // comes from the clearing.
    EXPECT_EQ(CString(), info.Code);
}

TEST(LoginParser, FillsTheLoginResult)
{
    CLoginResult result;
    ParseInto<CLoginParser>(
        u"<loginstat><userid>member01</userid><cmn>12345</cmn><name>홍길동</name></loginstat>", result);
    EXPECT_EQ(CString(u"member01"), result.userid);
    EXPECT_EQ(12345, result.cmn);
    EXPECT_EQ(CString(u"홍길동"), result.name);
    ParseInto<CLoginParser>(u"<loginstat><cmn>x</cmn></loginstat>", result);
    // A text that is not a number ends as 0, and the 12345 of the first answer is gone.
    EXPECT_EQ(0, result.cmn);
    EXPECT_EQ(CString(), result.userid);
}

TEST(MainIdParser, ReadsTheMainId)
{
    CMainIdResult result;
    ParseInto<CMainIdParser>(
        u"<?xml version=\"1.0\" encoding=\"utf-8\"?><data><list><main_id>home77</main_id></list></data>",
        result);
    // The XML declaration and the data and list elements around main_id do not keep its text from
    // the field.
    EXPECT_EQ(CString(u"home77"), result.main_id);
}

TEST(HomeMainParser, FieldsAndLists)
{
    // In the answer below no element surrounds a single story or news item; their fields simply
    // follow one another. Both stories end with photo_story_seq and both news items with
    // update_news_title. Keep that order when adding entries, since the parser has to tell from
    // the fields where one entry stops.
    CHomeMainResult result;
    ParseInto<CHomeMainParser>(
        u"<data><hp_title>My page</hp_title><door_img>d.jpg</door_img><propyl_type>1</propyl_type>"
        u"<to_visit>3</to_visit><tot_visit>300</tot_visit><ma_name>Kim</ma_name><ma_com>hi</ma_com>"
        u"<visit_bopen>2</visit_bopen><photo_bopen>0</photo_bopen><diary_bopen>1</diary_bopen>"
        u"<new_photo_cnt>4</new_photo_cnt><new_visitbook_cnt>5</new_visitbook_cnt><new_diary_cnt>6</"
        u"new_diary_cnt>"
        u"<total_photo_cnt>7</total_photo_cnt><total_visitbook_cnt>8</total_visitbook_cnt>"
        u"<total_diary_cnt>9</total_diary_cnt><photo_story_bopen>1</photo_story_bopen>"
        u"<photo_story_type>2</photo_story_type><photo_story_cnt>2</photo_story_cnt>"
        u"<photo_story_img>a.jpg</photo_story_img><photo_story_board_type>photo</photo_story_board_type>"
        u"<photo_story_seq>11</photo_story_seq>"
        u"<photo_story_img>b.jpg</photo_story_img><photo_story_seq>12</photo_story_seq>"
        u"<update_news_cnt>1</update_news_cnt><update_news_seq>21</update_news_seq>"
        u"<update_news_type>PHOTO</update_news_type><update_news_folder_no>3</update_news_folder_no>"
        u"<update_news_title><![CDATA[새 사진 <1>]]></update_news_title>"
        u"<update_news_seq>22</update_news_seq><update_news_type>Diary</update_news_type>"
        u"<update_news_title>t2</update_news_title></data>",
        result);
    EXPECT_EQ(CString(u"My page"), result.hp_title);
    EXPECT_EQ(300, result.tot_visit);
    // The answer says 2 here and the record holds 1: this flag is reduced to zero or one, while a
    // count such as photo_story_cnt keeps its 2.
    EXPECT_EQ(1, result.visit_bopen);
    EXPECT_EQ(0, result.photo_bopen);
    EXPECT_EQ(1, result.diary_bopen);
    // The new counts are 4, 5 and 6 and the totals 7, 8 and 9. As all six differ, a number stored
    // in a neighbour's field fails a check.
    EXPECT_EQ(7, result.total_photo_cnt);
    EXPECT_EQ(8, result.total_visitbook_cnt);
    EXPECT_EQ(9, result.total_diary_cnt);
    EXPECT_EQ(6, result.new_diary_cnt);
    EXPECT_EQ(2, result.photo_story_cnt);
    // ASSERT and not EXPECT, because the checks below index into the list and must not run when it
    // is shorter.
    ASSERT_EQ(2, result.stories.GetSize());
    EXPECT_EQ(CString(u"a.jpg"), result.stories[0].photo_story_img);
    // The board type of a story stays the text as sent, unlike the type of a news item, which
    // becomes a number.
    EXPECT_EQ(CString(u"photo"), result.stories[0].photo_story_board_type);
    EXPECT_EQ(CString(u"11"), result.stories[0].photo_story_seq);
    // The second story lacks its board type: empty, as the entry was cleared after the first.
    EXPECT_EQ(CString(u"b.jpg"), result.stories[1].photo_story_img);
    EXPECT_EQ(CString(), result.stories[1].photo_story_board_type);
    // The answer announces an update_news_cnt of 1 but carries two items, and both are kept. The
    // list follows the elements, not the announced count.
    ASSERT_EQ(2, result.news.GetSize());
    // "PHOTO" becomes 2 and "Diary" below becomes 1, the same numbers ToBoardKind gives for them.
    EXPECT_EQ(2, result.news[0].update_news_type);
    // The title came in a CDATA section, so "<1>" is text here and not a tag.
    EXPECT_EQ(CString(u"새 사진 <1>"), result.news[0].update_news_title);
    EXPECT_EQ(CString(u"3"), result.news[0].update_news_folder_no);
    EXPECT_EQ(1, result.news[1].update_news_type);
    // The first item had folder 3. The second names no folder and must not inherit it.
    EXPECT_EQ(CString(), result.news[1].update_news_folder_no);

    // A copy keeps every count from its own field and the lists entry by entry.
    CHomeMainResult copy;
    // Assigned after its declaration on purpose: "CHomeMainResult copy = result" would run the
    // copy constructor, and the assignment operator would go untested.
    copy = result;
    EXPECT_EQ(6, copy.new_diary_cnt);
    EXPECT_EQ(7, copy.total_photo_cnt);
    EXPECT_EQ(8, copy.total_visitbook_cnt);
    EXPECT_EQ(9, copy.total_diary_cnt);
    ASSERT_EQ(2, copy.news.GetSize());
    EXPECT_EQ(CString(u"t2"), copy.news[1].update_news_title);

    // The next answer starts from a cleared record.
    ParseInto<CHomeMainParser>(u"<data><hp_title>Other</hp_title></data>", result);
    EXPECT_EQ(CString(u"Other"), result.hp_title);
    // The record held 300 visits, two stories and two news items before this answer, which
    // mentions none of them.
    EXPECT_EQ(0, result.tot_visit);
    EXPECT_EQ(0, result.stories.GetSize());
    EXPECT_EQ(0, result.news.GetSize());
}

TEST(IntroParser, BirthdaysAndContacts)
{
    CIntroResult result;
    ParseInto<CIntroParser>(
        u"<data><update_visitbook_total_cnt>1</update_visitbook_total_cnt>"
        u"<update_blog_visitbook_total_cnt>2</update_blog_visitbook_total_cnt>"
        u"<update_comment_total_cnt>3</update_comment_total_cnt>"
        u"<update_onedegree_total_cnt>4</update_onedegree_total_cnt>"
        u"<birthday_ieum_total_cnt>2</birthday_ieum_total_cnt><birthday_ieum_cnt>2</birthday_ieum_cnt>"
        u"<birthday_ieum_list>"
        u"<birthday_ieum_id>f1</birthday_ieum_id><birthday_ieum_name>One</birthday_ieum_name>"
        u"<birthday_ieum_r_name>동생</birthday_ieum_r_name><birthday_ieum_d_day>3</birthday_ieum_d_day>"
        u"<birthday_ieum_door_img>1.jpg</birthday_ieum_door_img>"
        u"<birthday_ieum_id>f2</birthday_ieum_id><birthday_ieum_name>Two</birthday_ieum_name>"
        u"<birthday_ieum_door_img>2.jpg</birthday_ieum_door_img>"
        u"</birthday_ieum_list><contact_total_cnt>1</contact_total_cnt><contact_cnt>1</contact_cnt>"
        u"<contact_list><contact_from_id>m9</contact_from_id><contact_from_name>Nine</contact_from_name>"
        u"<contact_to_name>Me</contact_to_name><contact_from_relationname>a</contact_from_relationname>"
        u"<contact_to_relationname>b</contact_to_relationname><contact_flag>1</contact_flag>"
        u"<contact_comment>hello</contact_comment></contact_list></data>",
        result);
    // The four totals are sent as 1 to 4, so the first and the last checked here cannot be mixed
    // up unnoticed.
    EXPECT_EQ(1, result.update_visitbook_total_cnt);
    EXPECT_EQ(4, result.update_onedegree_total_cnt);
    ASSERT_EQ(2, result.birthdays.GetSize());
    EXPECT_EQ(CString(u"동생"), result.birthdays[0].birthday_ieum_r_name);
    EXPECT_EQ(3, result.birthdays[0].birthday_ieum_d_day);
    // The second friend's answer has no relation name or d-day: none of the first friend's.
    EXPECT_EQ(CString(u"f2"), result.birthdays[1].birthday_ieum_id);
    EXPECT_EQ(CString(), result.birthdays[1].birthday_ieum_r_name);
    // Numbers are reset between entries just as texts are: the first friend's 3 does not stay.
    EXPECT_EQ(0, result.birthdays[1].birthday_ieum_d_day);
    ASSERT_EQ(1, result.contacts.GetSize());
    EXPECT_EQ(CString(u"Nine"), result.contacts[0].contact_from_name);
    EXPECT_EQ(1, result.contacts[0].contact_flag);
    EXPECT_EQ(CString(u"hello"), result.contacts[0].contact_comment);
    EXPECT_EQ(1, result.contact_cnt);
}

TEST(GuestbookListParser, EntriesWithRepliesInOrder)
{
    // One "vi" element holds both entries and one "vi_reply" holds both replies of the first, so
    // lists are nested two deep without an element around a single entry or reply.
    CGuestbookListResult result;
    ParseInto<CGuestbookListParser>(
        u"<data><tot_num>2</tot_num><tot_page>1</tot_page><p_page>1</p_page><p_vi_num>10</p_vi_num>"
        u"<new_cnt>1</new_cnt><visitbook_notice>Welcome</visitbook_notice><ie_flag>Y</ie_flag><vi>"
        u"<is_secret>0</is_secret><search_year>2009</search_year><year_no>1</year_no><list_no>5</list_no>"
        u"<item_seq>100</item_seq><write_dt>2009-09-05</write_dt><writer_id>w1</writer_id>"
        u"<writer_nm>Writer</writer_nm><content><![CDATA[첫 글]]></content><vi_reply_cnt>2</vi_reply_cnt>"
        u"<vi_reply><reply_no>1</reply_no><reply_item_seq>100</reply_item_seq><reply_writer_id>r1</"
        u"reply_writer_id>"
        u"<reply_writer_nm>R1</reply_writer_nm><reply_write_dt>d</reply_write_dt>"
        u"<reply_content>re1</reply_content><deco_type>3</deco_type><reply_voice_flag>0</reply_voice_flag>"
        u"<reply_no>2</reply_no><reply_content>re2</reply_content><reply_voice_flag>5</reply_voice_flag>"
        u"</vi_reply>"
        u"<is_secret>1</is_secret><item_seq>101</item_seq><content>second</content>"
        u"</vi></data>",
        result);
    EXPECT_EQ(2, result.tot_num);
    EXPECT_EQ(10, result.p_vi_num);
    EXPECT_EQ(CString(u"Welcome"), result.visitbook_notice);
    EXPECT_EQ(1, result.ie_flag);
    ASSERT_EQ(2, result.entries.GetSize());
    // This reference and "second" below point into the record's own list. The later parses refill
    // that record, so neither may be used after them.
    const CGuestbookEntryItem& first = result.entries[0];
    EXPECT_EQ(0, first.is_secret);
    EXPECT_EQ(2009, first.search_year);
    EXPECT_EQ(5, first.list_no);
    EXPECT_EQ(CString(u"첫 글"), first.content);
    ASSERT_EQ(2, first.replies.GetSize());
    EXPECT_EQ(CString(u"re1"), first.replies[0].reply_content);
    // Kept as a text although it looks like a number.
    EXPECT_EQ(CString(u"3"), first.replies[0].deco_type);
    EXPECT_EQ(2, first.replies[1].reply_no);
    // Sent as 5 and stored as 1: the flag says whether the number was other than zero.
    EXPECT_EQ(1, first.replies[1].reply_voice_flag);
    EXPECT_EQ(CString(), first.replies[1].reply_writer_id);
    const CGuestbookEntryItem& second = result.entries[1];
    EXPECT_EQ(1, second.is_secret);
    EXPECT_EQ(CString(u"101"), second.item_seq);
    // The two replies belong to the first entry alone; the list of replies starts empty for the
    // next one.
    EXPECT_EQ(0, second.replies.GetSize());
    EXPECT_EQ(CString(), second.writer_id);

    // Just the single letter y, in either case, counts as set. "yes" and "1" give 0, so this flag
    // is not read like the numeric ones.
    const struct
    {
        const char16_t* flag;
        int value;
    } flags[] = {{u"y", 1}, {u"Y", 1}, {u"n", 0}, {u"yes", 0}, {u"1", 0}};
    for (const auto& item : flags) {
        // The joined text is a temporary that lives until this whole statement ends, so the
        // pointer stays valid during the parse. Storing the pointer in a variable first would
        // leave it dangling.
        ParseInto<CGuestbookListParser>(
            (CString(u"<data><ie_flag>") + item.flag + u"</ie_flag></data>").GetString(), result);
        EXPECT_EQ(item.value, result.ie_flag) << ToUtf8(item.flag);
    }

    // A "vi" end commits the entry being collected even when nothing came before it.
    ParseInto<CGuestbookListParser>(u"<data><vi></vi></data>", result);
    // The entry has no content at all and still counts as one.
    EXPECT_EQ(1, result.entries.GetSize());
}

TEST(IeumUpdateListParser, FriendsWithNews)
{
    CIeumUpdateListResult result;
    ParseInto<CIeumUpdateListParser>(
        u"<data><f_up_no>2</f_up_no><f_pg_no>1</f_pg_no><p_pg_no>1</p_pg_no><p_ie_no>20</p_ie_no><ie_up>"
        u"<ie_id>a</ie_id><ie_name>A</ie_name><ie_r_name>친구</ie_r_name><ie_door_img>a.jpg</ie_door_img>"
        u"<ie_id>b</ie_id><ie_door_img>b.jpg</ie_door_img></ie_up></data>",
        result);
    EXPECT_EQ(2, result.f_up_no);
    EXPECT_EQ(20, result.p_ie_no);
    ASSERT_EQ(2, result.entries.GetSize());
    // The entry type has general field names: text1 holds the ie_id and text3 the ie_r_name.
    EXPECT_EQ(CString(u"친구"), result.entries[0].text3);
    EXPECT_EQ(CString(u"b"), result.entries[1].text1);
    // The second friend sends just an id and an image, so this stays empty and takes nothing from
    // the first friend.
    EXPECT_EQ(CString(), result.entries[1].text2);
}

TEST(ResponseParser, MalformedAnswersKeepWhatWasRead)
{
    CHomeMainResult result;
    ParseInto<CHomeMainParser>(
        u"<data><hp_title>Kept</hp_title><photo_story_img>x.jpg</photo_story_img><tot_visit", result);
    // Single fields are stored as soon as their text is read, so this one survives although the
    // answer breaks off inside a later tag.
    EXPECT_EQ(CString(u"Kept"), result.hp_title);
    // The story was never committed.
    EXPECT_EQ(0, result.stories.GetSize());
    // Text with nothing open and extra end tags change nothing.
    ParseInto<CHomeMainParser>(u"</data></hp_title><hp_title>a</hp_title>", result);
    // "Kept" is gone because the record was cleared at the start. The first end tag, with nothing
    // open, already ends the parse, so the "a" further on is never stored.
    EXPECT_EQ(CString(), result.hp_title);
}

} // namespace
