/*
 * Checks the parsers for the comment feed, the birthdays and the friend list, comparing each
 * parsed record with a map of the fields expected to be filled. Comments and birthdays are
 * completed by the end of their own element, groups and friends by the end of a certain field.
 * Short cases then cover missing fields, broken-off answers and leftovers from an earlier entry or
 * answer. A separate test takes one parsed comment and reads, clears and deletes it through the
 * view classes it derives from.
 */
#include "service/xml/CommentUpdateListParser.h"
#include "service/xml/IeumBirthdayParser.h"
#include "service/xml/IeumListParser.h"

#include "service/xml/AnswerRecordDump.h"
#include "service/xml/AnswerTable.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Fills all the fields a comment entry has, and the view test below relies on these same values.
// The sequence numbers differ from each other, so a getter that returns the wrong one is caught.
const ElementList kComment1 = {
    {"comment_id", "u1"},
    {"comment_name", "김하나"},
    {"comment_gsvc", "blog"},
    {"comment_svc", "post"},
    {"comment_svc_text", "블로그"},
    {"comment_content", "좋아요 ^^"},
    {"comment_write_dt", "200909051230"},
    {"comment_club_id", "club1"},
    {"comment_board_no", "3"},
    {"comment_board_type", "B"},
    {"comment_item_seq", "11"},
    {"comment_item_reply_seq", "12"},
    {"comment_post_seq", "13"},
    {"comment_tid", "t1"},
    {"comment_parent_reply_seq", "14"},
    {"comment_home_id", "h1"},
    {"comment_comment_seq", "15"},
    {"comment_upper_comment_seq", "16"},
    {"comment_year", "2009"},
};

// Shares no value with kComment1. The board number is negative, which makes the full answer cover
// the minus sign as well.
const ElementList kComment2 = {
    {"comment_id", "u2"},
    {"comment_name", "Two"},
    {"comment_gsvc", "hmyd"},
    {"comment_svc", "visitbook"},
    {"comment_svc_text", "방명록"},
    {"comment_content", "hi"},
    {"comment_write_dt", "201001010000"},
    {"comment_club_id", "club2"},
    {"comment_board_no", "-4"},
    {"comment_board_type", "C"},
    {"comment_item_seq", "21"},
    {"comment_item_reply_seq", "22"},
    {"comment_post_seq", "23"},
    {"comment_tid", "t2"},
    {"comment_parent_reply_seq", "24"},
    {"comment_home_id", "h2"},
    {"comment_comment_seq", "25"},
    {"comment_upper_comment_seq", "26"},
    {"comment_year", "2010"},
};

// The four paging values belong to the answer as a whole, while everything else sits in a
// comment_info element.
TEST(CommentUpdateListFormat, AnswersToRecords)
{
    // The tot_count of 31 is larger than the two comments included, so it cannot be mistaken for
    // comments#, which counts the entries built.
    const AnswerCase full = {
        "two comments",
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><data><tot_count>31</tot_count><count>2</count>"
        "<tot_page>4</tot_page><page>1</page><comment_list><comment_info>" +
            Elements(kComment1) + "</comment_info><comment_info>" + Elements(kComment2) +
            "</comment_info></comment_list></data>",
        Merge({{{"tot_count", "31"}, {"count", "2"}, {"tot_page", "4"}, {"page", "1"}, {"comments#", "2"}},
               Fields("comments[0].", kComment1),
               Fields("comments[1].", kComment2)}),
    };
    // Fields are recognised by name wherever they stand, and the end of comment_info turns those
    // gathered so far into an entry; that is why a comment_id in front of it still belongs to it.
    // A number skips leading blanks, takes a sign and stops at the first other character: " -7"
    // gives -7, 12abc gives 12, and x1 gives zero and is not listed. In the answer cut short, b
    // was read but its comment_info never ended, so only a remains. A repeated page ends with 2.
    CheckAnswerTable<CCommentUpdateListParser, CCommentUpdateListResult>(
        full,
        {
            {"entry fields without comment_info make no entry",
             "<data><count>1</count><comment_list><comment_id>x</comment_id><comment_board_no>4</"
             "comment_board_no></comment_list></data>",
             {{"count", "1"}}},
            {"fields before comment_info belong to it",
             "<data><comment_id>a</comment_id><comment_info><comment_name>A</comment_name></comment_info></"
             "data>",
             {{"comments#", "1"}, {"comments[0].comment_id", "a"}, {"comments[0].comment_name", "A"}}},
            {"a field missing from a later comment is empty there",
             "<data><comment_info><comment_id>a</comment_id><comment_year>2008</comment_year></comment_info>"
             "<comment_info><comment_id>b</comment_id></comment_info></data>",
             {{"comments#", "2"},
              {"comments[0].comment_id", "a"},
              {"comments[0].comment_year", "2008"},
              {"comments[1].comment_id", "b"}}},
            {"numbers read from leading digits",
             "<data><comment_info><comment_board_no>12abc</comment_board_no><comment_item_seq>x1</"
             "comment_item_seq><comment_year> -7</comment_year></comment_info></data>",
             {{"comments#", "1"},
              {"comments[0].comment_board_no", "12"},
              {"comments[0].comment_year", "-7"}}},
            {"names in any letter case",
             "<DATA><Tot_Count>5</Tot_Count><COMMENT_INFO><Comment_Id>Z</Comment_Id></COMMENT_INFO></DATA>",
             {{"tot_count", "5"}, {"comments#", "1"}, {"comments[0].comment_id", "Z"}}},
            {"an answer cut short keeps the committed comments only",
             "<data><comment_info><comment_id>a</comment_id></comment_info><comment_info><comment_id>b</"
             "comment_id><comment_na",
             {{"comments#", "1"}, {"comments[0].comment_id", "a"}}},
            {"a repeated field keeps its last text",
             "<data><page>1</page><page>2</page></data>",
             {{"page", "2"}}},
        });
}

// A comment is one object with several base classes, each offering the getters for one kind of
// place it can come from. The test fixes that they all read the same stored fields and that any of
// them can be used to clear or delete the object.
TEST(CommentUpdateItem, EveryViewReadsTheOneRecord)
{
    // Created on the heap because ownership is later handed to a pointer of a view type.
    auto item = std::make_unique<CCommentUpdateItem>();
    CCommentUpdateListResult result;
    ParseAnswer<CCommentUpdateListParser>(
        "<data><comment_info>" + Elements(kComment1) + "</comment_info></data>", result);
    // Ends the test before the first entry is read if the parser built none.
    ASSERT_EQ(1, result.comments.GetSize());
    // A copy of the appended entry carries all nineteen fields.
    *item = result.comments[0];

    // The smallest of the views used here; its two getters are also checked through the club view.
    const CCommentServiceView& service = *item;
    EXPECT_EQ(CString(u"blog"), service.GetCommentGsvc());
    EXPECT_EQ(CString(u"post"), service.GetCommentSvc());

    // Texts and numbers are mixed in this view: the club id is a text, while board, item, reply
    // and post numbers come back as integers.
    const CClubBoardCommentView& club = *item;
    EXPECT_EQ(CString(u"u1"), club.GetCommentId());
    EXPECT_EQ(CString(u"김하나"), club.GetCommentName());
    EXPECT_EQ(CString(u"blog"), club.GetCommentGsvc());
    EXPECT_EQ(CString(u"post"), club.GetCommentSvc());
    EXPECT_EQ(CString(u"블로그"), club.GetCommentSvcText());
    EXPECT_EQ(CString(u"좋아요 ^^"), club.GetCommentContent());
    EXPECT_EQ(CString(u"200909051230"), club.GetCommentWriteDt());
    EXPECT_EQ(CString(u"club1"), club.GetCommentClubId());
    EXPECT_EQ(3, club.GetCommentBoardNo());
    EXPECT_EQ(CString(u"B"), club.GetCommentBoardType());
    EXPECT_EQ(11, club.GetCommentItemSeq());
    EXPECT_EQ(12, club.GetCommentItemReplySeq());
    EXPECT_EQ(13, club.GetCommentPostSeq());

    // The board number 3 and type B are the values the club view returned, read here through
    // another base class.
    const CHomeBoardCommentView& home = *item;
    EXPECT_EQ(CString(u"t1"), home.GetCommentTid());
    EXPECT_EQ(3, home.GetCommentBoardNo());
    EXPECT_EQ(CString(u"B"), home.GetCommentBoardType());
    EXPECT_EQ(14, home.GetCommentParentReplySeq());

    // The post number 13 has to match the club view, and the home id comes back in the blog
    // guestbook view below.
    const CBlogPostCommentView& blog = *item;
    EXPECT_EQ(CString(u"h1"), blog.GetCommentHomeId());
    EXPECT_EQ(13, blog.GetCommentPostSeq());
    EXPECT_EQ(15, blog.GetCommentCommentSeq());
    EXPECT_EQ(16, blog.GetCommentUpperCommentSeq());

    // Reads the item numbers 11 and 12 again, now next to the year, which the club view was not
    // asked for.
    const CHomeGuestbookCommentView& guestbook = *item;
    EXPECT_EQ(CString(u"t1"), guestbook.GetCommentTid());
    EXPECT_EQ(11, guestbook.GetCommentItemSeq());
    EXPECT_EQ(12, guestbook.GetCommentItemReplySeq());
    EXPECT_EQ(2009, guestbook.GetCommentYear());

    const CBlogGuestbookCommentView& blogGuestbook = *item;
    EXPECT_EQ(CString(u"h1"), blogGuestbook.GetCommentHomeId());
    EXPECT_EQ(2009, blogGuestbook.GetCommentYear());

    // Clearing through one view clears the whole entry.
    CBlogPostCommentView& clearing = *item;
    // The dump takes the whole item, so fields that the blog view was not used to read, such as
    // the club id and the year, must be empty too. An empty map also shows that cleared numbers
    // are zero and left out.
    clearing.Clear();
    EXPECT_EQ(FieldMap(), DumpRecord(*item).GetFields());

    // Deleting through a view frees the whole entry (the sanitizers see a leak or a bad free).
    *item = result.comments[0];
    // The release gives up the first pointer's claim, so there is a single owner and a single
    // delete. Deleting through a base class needs a virtual destructor there, and the view must
    // lead back to the start of the full object.
    std::unique_ptr<CHomeGuestbookCommentView> owner(item.release());
    EXPECT_EQ(2009, owner->GetCommentYear());
    // Deletes the entry at this point, while result and its own copy still exist, so memory shared
    // wrongly between the two would surface within the test.
    owner.reset();
}

// The birthday_real value starts with a zero that has to survive the trip into the record.
const ElementList kBirthday1 = {
    {"ie_id", "f1"},
    {"ie_name", "하나"},
    {"birthday_limit", "3"},
    {"birthday_real", "0912"},
    {"solar", "1"},
    {"relationname", "동생"},
    {"door_img", "http://img.example.test/1.jpg"},
};
// The two values of 0 stand against 3 and 1 in the first birthday, so a value left over from the
// entry before would differ from what is expected.
const ElementList kBirthday2 = {
    {"ie_id", "f2"}, {"ie_name", "Two"},       {"birthday_limit", "0"}, {"birthday_real", "0101"},
    {"solar", "0"},  {"relationname", "친구"}, {"door_img", "2.jpg"},
};

// Each friend has a birthday element, and its end completes the entry.
TEST(IeumBirthdayFormat, AnswersToRecords)
{
    // The paging names differ from those of the comment feed, with p_page and p_num in place of
    // page and count, so the expected keys follow them.
    const AnswerCase full = {
        "two birthdays",
        "<data><tot_num>2</tot_num><tot_page>1</tot_page><p_page>1</p_page><p_num>10</p_num><birthday>" +
            Elements(kBirthday1) + "</birthday><birthday>" + Elements(kBirthday2) + "</birthday></data>",
        Merge({{{"tot_num", "2"}, {"tot_page", "1"}, {"p_page", "1"}, {"p_num", "10"}, {"birthdays#", "2"}},
               Fields("birthdays[0].", kBirthday1),
               Fields("birthdays[1].", kBirthday2)}),
    };
    // The table reuses one record, which gives the first and last cases their meaning. After the
    // full answer with two birthdays, the next one must leave one entry and not three, and the
    // empty data element must remove paging and entries alike. In the broken-off answer p_num is
    // already stored, while the friend a was never completed.
    CheckAnswerTable<CIeumBirthdayParser, CIeumBirthdayResult>(
        full, {
                  {"a second answer leaves only its own entries",
                   "<data><birthday><ie_id>z</ie_id></birthday></data>",
                   {{"birthdays#", "1"}, {"birthdays[0].ie_id", "z"}}},
                  {"a field missing from a later friend is empty there",
                   "<data><birthday><ie_id>a</ie_id><solar>1</solar></birthday><birthday><ie_id>b</ie_id></"
                   "birthday>"
                   "</data>",
                   {{"birthdays#", "2"},
                    {"birthdays[0].ie_id", "a"},
                    {"birthdays[0].solar", "1"},
                    {"birthdays[1].ie_id", "b"}}},
                  {"a friend never closed is dropped",
                   "<data><p_num>3</p_num><birthday><ie_id>a</ie_id>",
                   {{"p_num", "3"}}},
                  {"an empty answer body element clears everything", "<data/>", {}},
              });
}

// One answer holds two arrays, and neither has an element around each entry. The end of default
// completes a group, and the end of onedegree_door_img completes a friend.
TEST(IeumListFormat, AnswersToRecords)
{
    // The onedegree_door_img entry must stay last, because a field after it would go to the next
    // friend. The tot_count is missing here since the answer writes it by hand in front of each
    // friend.
    const ElementList friend1 = {
        {"onedegree_id", "m1"},
        {"onedegree_nm", "김철수"},
        {"onedegree_nicknm", "철"},
        {"onedegree_cpage", "2"},
        {"onedegree_concern", "Y"},
        {"onedegree_hcellphone_open", "1"},
        {"onedegree_hcellphone", "010-1234-5678"},
        {"onedegree_hp_address", "hp1"},
        {"onedegree_door_img", "1.jpg"},
    };
    // Differs from friend1 in every field, so neither friend can pass with the other's value.
    const ElementList friend2 = {
        {"onedegree_id", "m2"},          {"onedegree_nm", "Lee"},         {"onedegree_nicknm", "L"},
        {"onedegree_cpage", "1"},        {"onedegree_concern", "N"},      {"onedegree_hcellphone_open", "0"},
        {"onedegree_hcellphone", "010"}, {"onedegree_hp_address", "hp2"}, {"onedegree_door_img", "2.jpg"},
    };
    // Two similar sets of names are in play: group_number and group_name fill an entry of groups,
    // while group_no and group_nm fill the record itself. The default element is expected under
    // the key group_default. Each friend has a tot_count of its own in front, 40 and 41, to show
    // that the value goes with the friend that follows it.
    const AnswerCase full = {
        "two groups and two friends",
        "<data><group_information><group_number>1</group_number><group_name>가족</group_name><default>y</"
        "default>"
        "<group_number>2</group_number><group_name>Work</group_name><default>n</default></group_information>"
        "<group_no>1</group_no><group_nm>가족</group_nm><onedegree_tot_page>3</onedegree_tot_page>"
        "<onedegree_list><tot_count>40</tot_count>" +
            Elements(friend1) + "<tot_count>41</tot_count>" + Elements(friend2) + "</onedegree_list></data>",
        Merge({{{"groups#", "2"},
                {"groups[0].group_number", "1"},
                {"groups[0].group_name", "가족"},
                {"groups[0].group_default", "y"},
                {"groups[1].group_number", "2"},
                {"groups[1].group_name", "Work"},
                {"groups[1].group_default", "n"},
                {"group_no", "1"},
                {"group_nm", "가족"},
                {"onedegree_tot_page", "3"},
                {"friends#", "2"},
                {"friends[0].tot_count", "40"},
                {"friends[1].tot_count", "41"}},
               Fields("friends[0].", friend1),
               Fields("friends[1].", friend2)}),
    };
    // A tot_count waits with the friend being gathered, so 5 leaves with a and is not repeated for
    // b. Without a picture element friend a is never completed, and the record stays empty. In the
    // third case the name G comes after the first default, so it falls to groups[1], which has no
    // number. The last case uses the completing fields alone: two default elements give two groups
    // and five pictures give five friends, with group_no and group_nm between them left at the top
    // level.
    CheckAnswerTable<CIeumListParser, CIeumListResult>(
        full,
        {
            {"the total reaches only the first friend after it",
             "<data><onedegree_list><tot_count>5</tot_count><onedegree_id>a</"
             "onedegree_id><onedegree_door_img>a."
             "jpg</onedegree_door_img><onedegree_id>b</onedegree_id><onedegree_door_img>b.jpg</"
             "onedegree_door_img></onedegree_list></data>",
             {{"friends#", "2"},
              {"friends[0].tot_count", "5"},
              {"friends[0].onedegree_id", "a"},
              {"friends[0].onedegree_door_img", "a.jpg"},
              {"friends[1].onedegree_id", "b"},
              {"friends[1].onedegree_door_img", "b.jpg"}}},
            {"friends without a door picture make no entry",
             "<data><onedegree_list><onedegree_id>a</onedegree_id><onedegree_nm>A</onedegree_nm></"
             "onedegree_list></data>",
             {}},
            {"fields after default fill the next group",
             "<data><group_information><group_number>1</group_number><default>y</default><group_name>G</"
             "group_name><default>n</default></group_information></data>",
             {{"groups#", "2"},
              {"groups[0].group_number", "1"},
              {"groups[0].group_default", "y"},
              {"groups[1].group_name", "G"},
              {"groups[1].group_default", "n"}}},
            {"two groups and five friends",
             "<data><group_information><default>a</default><default>b</default></group_information>"
             "<group_no>7</group_no><group_nm>N</group_nm><onedegree_list>"
             "<onedegree_door_img>1</onedegree_door_img><onedegree_door_img>2</onedegree_door_img>"
             "<onedegree_door_img>3</onedegree_door_img><onedegree_door_img>4</onedegree_door_img>"
             "<onedegree_door_img>5</onedegree_door_img></onedegree_list></data>",
             {{"groups#", "2"},
              {"groups[0].group_default", "a"},
              {"groups[1].group_default", "b"},
              {"group_no", "7"},
              {"group_nm", "N"},
              {"friends#", "5"},
              {"friends[0].onedegree_door_img", "1"},
              {"friends[1].onedegree_door_img", "2"},
              {"friends[2].onedegree_door_img", "3"},
              {"friends[3].onedegree_door_img", "4"},
              {"friends[4].onedegree_door_img", "5"}}},
        });
}

} // namespace
