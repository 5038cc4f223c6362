/*
 * Checks the parsers for diary, friend and version answers, mostly by giving each a full answer
 * and then short ones that vary one rule. What completes an array entry differs by answer: the end
 * of a certain field for folders, diary entries and replies, and the end of bbs_info for news
 * posts. Values read before that point wait for the entry and are lost if it never comes. A table
 * fills the same record again and again, so the order of its cases can matter. One test leaves the
 * tables to read a news entry through its base class.
 */
#include "service/xml/DiaryFolderListParser.h"
#include "service/xml/DiaryItemParser.h"
#include "service/xml/DiaryListParser.h"
#include "service/xml/DiaryReplyListParser.h"
#include "service/xml/DiaryWriteParser.h"
#include "service/xml/IeumProfileParser.h"
#include "service/xml/IeumUpdateDetailParser.h"
#include "service/xml/LastVersionParser.h"

#include "service/xml/AnswerRecordDump.h"
#include "service/xml/AnswerTable.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The folders follow each other without an element around each one; the end of secret_folder
// completes a folder.
TEST(DiaryFolderListFormat, AnswersToRecords)
{
    // The total_view of 12 is expected as 1, so the record does not hold the received count. The y
    // and Y of newicon and secret_folder likewise become 1, while folder_bopen keeps its value of
    // 3.
    const AnswerCase full = {
        "two folders",
        "<data><total_view>12</total_view><folder_cnt>2</folder_cnt>"
        "<folder_no>1</folder_no><folder_nm>일상</folder_nm><newicon>Y</newicon><folder_bopen>3</"
        "folder_bopen>"
        "<secret_folder>y</secret_folder>"
        "<folder_no>2</folder_no><folder_nm>Trip</folder_nm><newicon>y</newicon><folder_bopen>1</"
        "folder_bopen>"
        "<secret_folder>Y</secret_folder></data>",
        {{"total_view", "1"},
         {"folder_cnt", "2"},
         {"folders#", "2"},
         {"folders[0].folder_no", "1"},
         {"folders[0].folder_nm", "일상"},
         {"folders[0].newicon", "1"},
         {"folders[0].folder_bopen", "3"},
         {"folders[0].secret_folder", "1"},
         {"folders[1].folder_no", "2"},
         {"folders[1].folder_nm", "Trip"},
         {"folders[1].newicon", "1"},
         {"folders[1].folder_bopen", "1"},
         {"folders[1].secret_folder", "1"}},
    };
    // In the first case "yes", "1" and "n" all count as no and are therefore not listed; only the
    // final Y shows, in folders[1]. In the second, folder_bopen 4 arrives when the first folder is
    // already complete, so it waits and comes out with folder_no 2.
    CheckAnswerTable<CDiaryFolderListParser, CDiaryFolderListResult>(
        full,
        {
            {"only y in any case is a yes; total_view 0 is 0",
             "<data><total_view>0</total_view><newicon>yes</newicon><secret_folder>1</secret_folder>"
             "<newicon>n</newicon><secret_folder>Y</secret_folder></data>",
             {{"folders#", "2"}, {"folders[1].secret_folder", "1"}}},
            {"a folder_bopen after secret_folder lands in the next folder",
             "<data><folder_no>1</folder_no><secret_folder>n</secret_folder><folder_bopen>4</folder_bopen>"
             "<folder_no>2</folder_no><secret_folder>n</secret_folder></data>",
             {{"folders#", "2"},
              {"folders[0].folder_no", "1"},
              {"folders[1].folder_no", "2"},
              {"folders[1].folder_bopen", "4"}}},
        });
}

// The diary_message2 entry has to stay last, because its end completes the diary entry. A field
// placed after it would be credited to the following one.
const ElementList kDiary1 = {
    {"diary_seq", "101"},        {"diary_date", "20090905"}, {"diary_write_dt", "200909051230"},
    {"diary_message", "오늘은"}, {"diary_reply_cnt", "2"},   {"diary_folder_no", "1"},
    {"diary_face_cd", "3"},      {"diary_weather_cd", "4"},  {"diary_message2", "맑음"},
};
// Differs from kDiary1 in every value, so a field taken from the wrong entry cannot pass.
const ElementList kDiary2 = {
    {"diary_seq", "102"},    {"diary_date", "20090906"}, {"diary_write_dt", "200909061000"},
    {"diary_message", "Hi"}, {"diary_reply_cnt", "5"},   {"diary_folder_no", "2"},
    {"diary_face_cd", "6"},  {"diary_weather_cd", "7"},  {"diary_message2", "rain"},
};

TEST(DiaryListFormat, AnswersToRecords)
{
    // Both entries share a single diary_content element, which means that element cannot be what
    // separates them. The tot_cnt of 12 is independent of the two entries received, counted by
    // entries#.
    const AnswerCase full = {
        "two entries",
        "<data><tot_cnt>12</tot_cnt><tot_page>2</tot_page><now_cnt>2</now_cnt><diary_content>" +
            Elements(kDiary1) + Elements(kDiary2) + "</diary_content></data>",
        Merge({{{"tot_cnt", "12"}, {"tot_page", "2"}, {"now_cnt", "2"}, {"entries#", "2"}},
               Fields("entries[0].", kDiary1),
               Fields("entries[1].", kDiary2)}),
    };
    // Completing an entry must also empty the place where the next one is collected. The second
    // entry has no diary_write_dt of its own, and the map would show the first one's time if it
    // were left over. In the other case diary_seq 9 is read but never completed, while tot_cnt
    // goes straight to the record and stays.
    CheckAnswerTable<CDiaryListParser, CDiaryListResult>(
        full,
        {
            {"no write time of the entry before survives into the next",
             "<data><diary_content><diary_write_dt>200901010000</diary_write_dt><diary_message2>a"
             "</diary_message2><diary_seq>2</diary_seq><diary_message2>b</diary_message2></diary_content>"
             "</data>",
             {{"entries#", "2"},
              {"entries[0].diary_write_dt", "200901010000"},
              {"entries[0].diary_message2", "a"},
              {"entries[1].diary_seq", "2"},
              {"entries[1].diary_message2", "b"}}},
            {"an entry without diary_message2 is not kept",
             "<data><tot_cnt>1</tot_cnt><diary_seq>9</diary_seq></data>",
             {{"tot_cnt", "1"}}},
        });
}

// This record differs from the others in the file: an answer without a number does not empty it.
TEST(DiaryWriteFormat, AnswersToRecords)
{
    const AnswerCase full = {
        "the new number", "<data><diary_seq>77</diary_seq></data>", {{"diary_seq", "77"}}};
    // The order of the cases matters. The first expects the 77 left by the full answer, and after
    // the second it would be 78. In the last case the stray end tag closes diary_seq with the text
    // 1; the 2 then stands outside it, and the later diary_seq end tag closes data, so 1 is kept.
    CheckAnswerTable<CDiaryWriteParser, CDiaryWriteResult>(
        full,
        {
            {"the parser alone keeps an earlier number", "<data></data>", {{"diary_seq", "77"}}},
            {"a new number replaces it", "<data><diary_seq>78</diary_seq></data>", {{"diary_seq", "78"}}},
            {"any end tag closes the innermost element",
             "<data><diary_seq>1</x>2</diary_seq></data>",
             {{"diary_seq", "1"}}},
        });
}

// Covers one diary entry read on its own, with its fields at the top level of the record and no
// array in the expected map.
TEST(DiaryItemFormat, AnswersToRecords)
{
    // The message contains a picture address in triple braces and is expected back unchanged, so
    // the marker has to be handled by whoever shows the text. The name diray_more is the one the
    // answer uses and must be kept as it is.
    const ElementList fields = {
        {"folder_nm", "일상"},
        {"diary_seq", "101"},
        {"diary_writer_id", "hana1"},
        {"diary_writer_nm", "김하나"},
        {"diary_write_date", "200909051230"},
        {"diary_weather_cd", "1"},
        {"diary_face_cd", "2"},
        {"diary_date", "20090905"},
        {"diary_message", "오늘은 {{{http://p/1.jpg}}} 맑음"},
        {"reply_cnt", "2"},
        {"prev_seq", "100"},
        {"next_seq", "102"},
        {"diray_more", "N"},
        {"diary_bopen", "1"},
    };
    const AnswerCase full = {"every field", "<data>" + Elements(fields) + "</data>", Fields("", fields)};
    // The reply fields inside diary_comment leave no trace in the expected map, and the message of
    // the entry stays m. The weather code 07 keeps its leading zero because it is a text, whereas
    // reply_cnt is a number and turns 3x into 3. This is the one table here that passes the final
    // argument.
    CheckAnswerTable<CDiaryItemParser, CDiaryItemResult>(
        full,
        {
            {"comments are recognised but not kept",
             "<data><diary_message>m</diary_message><diary_comment><diary_reply_seq>1</diary_reply_seq>"
             "<diary_reply_message>first</diary_reply_message></"
             "diary_comment><diary_comment><diary_reply_nm>B"
             "</diary_reply_nm><diary_reply_message>second</diary_reply_message></diary_comment></data>",
             {{"diary_message", "m"}}},
            {"the weather and face codes stay texts",
             "<data><diary_weather_cd>07</diary_weather_cd><reply_cnt>3x</reply_cnt></data>",
             {{"diary_weather_cd", "07"}, {"reply_cnt", "3"}}},
        },
        /*unfilled=*/1);
}

TEST(DiaryReplyListFormat, AnswersToRecords)
{
    // The diary_reply_message entry must be last, since its end completes the comment.
    const ElementList comment1 = {
        {"diary_reply_seq", "1"},    {"diary_parent_reply_seq", "0"}, {"diary_reply_date", "200909051230"},
        {"diary_reply_id", "guest"}, {"diary_reply_nm", "손님"},      {"diary_reply_message", "좋네요"}};
    const ElementList comment2 = {
        {"diary_reply_seq", "2"},    {"diary_parent_reply_seq", "1"}, {"diary_reply_date", "200909051300"},
        {"diary_reply_id", "hana1"}, {"diary_reply_nm", "Hana"},      {"diary_reply_message", "thanks"}};
    // Each comment has a diary_comment element around it here, although the table below shows that
    // comments are formed without one.
    const AnswerCase full = {
        "two comments",
        "<data><tot_cnt>2</tot_cnt><tot_page>1</tot_page><page_no>1</page_no><now_cnt>2</"
        "now_cnt><diary_comment>" +
            Elements(comment1) + "</diary_comment><diary_comment>" + Elements(comment2) +
            "</diary_comment></data>",
        Merge({{{"tot_cnt", "2"}, {"tot_page", "1"}, {"page_no", "1"}, {"now_cnt", "2"}, {"comments#", "2"}},
               Fields("comments[0].", comment1),
               Fields("comments[1].", comment2)}),
    };
    // The paging values are texts in this record, so 0012 keeps its zeros and even the letter a is
    // stored. The second case has no diary_comment at all and still gives two comments, one for
    // each diary_reply_message. The name A belongs to the first only and must not reappear in the
    // second.
    CheckAnswerTable<CDiaryReplyListParser, CDiaryReplyListResult>(
        full, {
                  {"the paging values stay the texts received",
                   "<data><tot_cnt>0012</tot_cnt><page_no>a</page_no></data>",
                   {{"tot_cnt", "0012"}, {"page_no", "a"}}},
                  {"a field missing from a later comment is empty there",
                   "<data><diary_reply_nm>A</diary_reply_nm><diary_reply_message>x</diary_reply_message>"
                   "<diary_reply_message>y</diary_reply_message></data>",
                   {{"comments#", "2"},
                    {"comments[0].diary_reply_nm", "A"},
                    {"comments[0].diary_reply_message", "x"},
                    {"comments[1].diary_reply_message", "y"}}},
              });
}

// The order carries meaning: the first four fields are written in front of bbs_info and the last
// three inside it. NewsPostXml relies on that split.
const ElementList kNewsPost1 = {
    {"bbs_gsvc", "hmyd"},  {"bbs_svc", "diary"},    {"bbs_title", "오늘"}, {"bbs_write_dt", "200909051230"},
    {"bbs_board_no", "1"}, {"bbs_item_seq", "101"}, {"bbs_post_seq", "5"}};
const ElementList kNewsPost2 = {
    {"bbs_gsvc", "blog"},  {"bbs_svc", "post"},     {"bbs_title", "Trip"}, {"bbs_write_dt", "200909061000"},
    {"bbs_board_no", "2"}, {"bbs_item_seq", "102"}, {"bbs_post_seq", "6"}};

// Splits the list after its fourth entry, so bbs_board_no, bbs_item_seq and bbs_post_seq go inside
// bbs_info. A field added to the lists must be placed on the correct side and the 4 adjusted if it
// belongs in front.
std::string NewsPostXml(const ElementList& post)
{
    return Elements(ElementList(post.begin(), post.begin() + 4)) + "<bbs_info>" +
           Elements(ElementList(post.begin() + 4, post.end())) + "</bbs_info>";
}

// A news post is spread over two levels, with its title and service in front of bbs_info, so the
// parser has to gather fields until bbs_info ends.
TEST(IeumUpdateDetailFormat, AnswersToRecords)
{
    const ElementList head = {{"response_no", "200"}, {"ie_name", "김하나"}, {"ie_relation", "동생"},
                              {"hometype", "hmyd"},   {"main_id", "hana1"},  {"tot_count", "9"},
                              {"count", "2"},         {"tot_page", "5"},     {"page", "1"}};
    // The head sits inside response but its fields are expected at the top level. Its count of 2
    // is a received value; news# is the number of entries built.
    const AnswerCase full = {
        "two posts",
        "<data><response>" + Elements(head) + "</response><update_bbs_list>" + NewsPostXml(kNewsPost1) +
            NewsPostXml(kNewsPost2) + "</update_bbs_list></data>",
        Merge({Fields("", head),
               {{"news#", "2"}},
               Fields("news[0].", kNewsPost1),
               Fields("news[1].", kNewsPost2)}),
    };
    // Without bbs_info the title and post number are never turned into an entry, and the record
    // stays empty. An empty bbs_info does make one: news# is 2, yet nothing is listed for news[1],
    // which also shows that the title a was not carried over.
    CheckAnswerTable<CIeumUpdateDetailParser, CIeumUpdateDetailResult>(
        full,
        {
            {"posts without bbs_info make no entry",
             "<data><update_bbs_list><bbs_title>a</bbs_title><bbs_post_seq>3</bbs_post_seq>"
             "</update_bbs_list></data>",
             {}},
            {"a field missing from a later post is empty there",
             "<data><bbs_title>a</bbs_title><bbs_info><bbs_post_seq>3</bbs_post_seq></bbs_info><bbs_info>"
             "</bbs_info></data>",
             {{"news#", "2"}, {"news[0].bbs_title", "a"}, {"news[0].bbs_post_seq", "3"}}},
        });
}

// Shows that a news entry gives the same values through its base class CNewsEntryView as through
// its own getters, and that it can be cleared and deleted that way.
TEST(IeumNewsPostItem, TheNewsViewReadsTheEntry)
{
    CIeumUpdateDetailResult result;
    ParseAnswer<CIeumUpdateDetailParser>("<data>" + NewsPostXml(kNewsPost1) + "</data>", result);
    // Stops the test if no entry was built, since the next line reads the first one.
    ASSERT_EQ(1, result.news.GetSize());
    // The entry is copied to the heap because the test later gives it away through a base class
    // pointer. The original in result stays filled and serves to fill the copy again.
    auto item = std::make_unique<CIeumNewsPostItem>(result.news[0]);
    EXPECT_EQ(CString(u"hmyd"), item->GetBbsGsvc());
    EXPECT_EQ(CString(u"diary"), item->GetBbsSvc());
    EXPECT_EQ(CString(u"오늘"), item->GetBbsTitle());
    EXPECT_EQ(CString(u"200909051230"), item->GetBbsWriteDt());
    EXPECT_EQ(CString(u"1"), item->GetBbsBoardNo());
    EXPECT_EQ(CString(u"101"), item->GetBbsItemSeq());

    // The reference names the same object, so each view getter must return what the item's getter
    // returned above. The post number is compared as a number here, while the item returns board
    // and item numbers as texts.
    CNewsEntryView& view = *item;
    EXPECT_EQ(CString(u"hmyd"), view.GetServiceGroup());
    EXPECT_EQ(CString(u"diary"), view.GetService());
    EXPECT_EQ(CString(u"오늘"), view.GetTitle());
    EXPECT_EQ(CString(u"200909051230"), view.GetWriteTime());
    EXPECT_EQ(5, view.GetPostSeq());
    // The call goes through the view, but the dump covers the whole item. It must be empty,
    // including the board and item numbers that were read only through the item's own getters.
    view.Clear();
    EXPECT_EQ(FieldMap(), DumpRecord(*item).GetFields());

    *item = result.news[0];
    // Ownership moves to a pointer of the base type, so the entry is deleted as a CNewsEntryView
    // when the test ends. That requires a virtual destructor in the base class. The item was
    // filled again beforehand because Clear had emptied it.
    std::unique_ptr<CNewsEntryView> owner(item.release());
    EXPECT_EQ(5, owner->GetPostSeq());
}

// The profile pairs several values with an open flag. The parser stores both sides as received and
// does not hide a value itself.
TEST(IeumProfileFormat, AnswersToRecords)
{
    const ElementList fields = {
        {"hp_id", "hana1"},
        {"relation_name", "동생"},
        {"propyl_type", "1"},
        {"door_img", "d.jpg"},
        {"bopen", "1"},
        {"profile_name", "김하나"},
        {"profile_sex", "F"},
        {"profile_birthopen", "Y"},
        {"profile_birthday", "19800101"},
        {"profile_emailopen", "Y"},
        {"profile_email", "hana@example.test"},
        {"profile_bloodopen", "N"},
        {"profile_blood", "A"},
        {"profile_home_telephoneopen", "N"},
        {"profile_home_telephone", "02-123-4567"},
        {"profile_cellphone_open", "Y"},
        {"profile_cellphone", "010-1111-2222"},
        {"profile_hmyd_address", "http://hmyd/hana1"},
    };
    const AnswerCase full = {"every field", "<data>" + Elements(fields) + "</data>", Fields("", fields)};
    // In the first case the flag N arrives after the birthday and must not erase it. The second
    // relies on the record being used again: the full answer contained a phone number and an
    // e-mail address, and this one has neither, so both must be gone and not appear under another
    // friend.
    CheckAnswerTable<CIeumProfileParser, CIeumProfileResult>(
        full,
        {
            {"an open flag after its value keeps both apart",
             "<data><profile_birthday>19900202</profile_birthday><profile_birthopen>N</profile_birthopen>"
             "</data>",
             {{"profile_birthday", "19900202"}, {"profile_birthopen", "N"}}},
            {"nothing of the friend before survives (hidden phone and e-mail)",
             "<data><hp_id>other</hp_id><profile_cellphone_open>N</profile_cellphone_open></data>",
             {{"hp_id", "other"}, {"profile_cellphone_open", "N"}}},
        });
}

// The result is a general record of four texts, so position is all that tells them apart: appid,
// lastversion, url and updaterequired fill text1 to text4 in that order.
TEST(LastVersionFormat, AnswersToRecords)
{
    const AnswerCase full = {
        "one update",
        "<?xml "
        "version=\"1.0\"?><updateinfos><updateinfo><appid>W61MO10</appid><lastversion>1.2.3</lastversion>"
        "<url>http://down.example.test/MobileOrivo.CAB</url><updaterequired>Y</updaterequired></updateinfo>"
        "</updateinfos>",
        {{"text1", "W61MO10"},
         {"text2", "1.2.3"},
         {"text3", "http://down.example.test/MobileOrivo.CAB"},
         {"text4", "Y"}},
    };
    // An updateinfo element does not start a new record. B replaces A in text1, while the second
    // update has no url and u1 from the first remains in text3. The values are therefore a mix
    // when several updates arrive. Between answers the record is emptied, as the last case shows.
    CheckAnswerTable<CLastVersionParser, CFourStringResult>(
        full,
        {
            {"with several updates the last values stay",
             "<updateinfos><updateinfo><appid>A</appid><url>u1</url></updateinfo><updateinfo><appid>B</appid>"
             "</updateinfo></updateinfos>",
             {{"text1", "B"}, {"text3", "u1"}}},
            {"an empty answer leaves nothing", "<updateinfos/>", {}},
        });
}

} // namespace
