// The answers of the diary, friend, news and version calls, read through their requests.
#include "AnswerMessage.h"
#include "CallAnswerCheck.h"
#include "service/api/CommentUpdateListRequest.h"
#include "service/api/DiaryFolderListRequest.h"
#include "service/api/DiaryItemRequest.h"
#include "service/api/DiaryListRequest.h"
#include "service/api/DiaryReplyRequest.h"
#include "service/api/DiaryWriteRequest.h"
#include "service/api/IeumBirthdayRequest.h"
#include "service/api/IeumListRequest.h"
#include "service/api/IeumProfileRequest.h"
#include "service/api/IeumUpdateDetailRequest.h"
#include "service/api/LastVersionRequest.h"
#include "service/xml/AnswerRecordDump.h"
#include "support/FieldDump.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using FieldMap = CFieldDump::FieldMap;

// One comment page for two uses: the table below and the test of both comment modes. It states a
// total of 12 but carries a single comment, so the total has to come from tot_cnt and not from
// counting entries.
const std::string kDiaryComments =
    "<data><tot_cnt>12</tot_cnt><page_no>2</page_no><diary_comment><diary_reply_seq>31</diary_reply_seq>"
    "<diary_reply_nm>하나</diary_reply_nm><diary_reply_message>좋아요</diary_reply_message></diary_comment>"
    "</data>";
// A key ending in # holds a list's length, and [0] marks its first entry. Empty fields are not in
// the map at all, which is why a cleared record is compared with an empty map; each comparison
// therefore also proves that no other dumped field was filled.
const FieldMap kDiaryCommentFields = {{"tot_cnt", "12"},
                                      {"page_no", "2"},
                                      {"comments#", "1"},
                                      {"comments[0].diary_reply_seq", "31"},
                                      {"comments[0].diary_reply_nm", "하나"},
                                      {"comments[0].diary_reply_message", "좋아요"}};

// The second type given to Case must be the record the request really holds: Case turns GetResult
// into it with a static_cast, which does not check the type at run time. CheckCallAnswers uses one
// request for the whole sequence of answers and puts the full answer back before the empty one and
// before the missing one, so that there is something to clear each time.
TEST(CallAnswers, EachCallReadsItsAnswerAndClearsItOnFailure)
{
    // The expected keys are the record's fields, which are not always the element names: default
    // is read as group_default, the version answer fills text1 to text4, and the values of
    // bbs_info end up in the news entry around it. Values can change too: secret_folder y becomes
    // 1, while a group's default y stays y. The diary entry's answer has a diary_comment that does
    // not show in its record, and in the friend list tot_count belongs to the friend, as
    // friends[0].tot_count.
    const AnswerCallCase cases[] = {
        Case<CDiaryFolderListRequest, CDiaryFolderListResult>(
            "diary folders",
            "<data><total_view>1</total_view><folder_cnt>1</folder_cnt><folder_no>3</folder_no>"
            "<folder_nm>여행</folder_nm><folder_bopen>2</folder_bopen><secret_folder>y</secret_folder></"
            "data>",
            {{"total_view", "1"},
             {"folder_cnt", "1"},
             {"folders#", "1"},
             {"folders[0].folder_no", "3"},
             {"folders[0].folder_nm", "여행"},
             {"folders[0].folder_bopen", "2"},
             {"folders[0].secret_folder", "1"}}),
        Case<CDiaryListRequest, CDiaryListResult>(
            "diary page",
            "<data><tot_cnt>40</tot_cnt><now_cnt>1</now_cnt><diary_content><diary_seq>77</diary_seq>"
            "<diary_reply_cnt>3</diary_reply_cnt><diary_message2>맑음</diary_message2></diary_content></"
            "data>",
            {{"tot_cnt", "40"},
             {"now_cnt", "1"},
             {"entries#", "1"},
             {"entries[0].diary_seq", "77"},
             {"entries[0].diary_reply_cnt", "3"},
             {"entries[0].diary_message2", "맑음"}}),
        Case<CDiaryWriteRequest, CDiaryWriteResult>("diary write", "<data><diary_seq>78</diary_seq></data>",
                                                    {{"diary_seq", "78"}}),
        Case<CDiaryItemRequest, CDiaryItemResult>(
            "diary entry",
            "<data><diary_seq>77</diary_seq><diary_writer_nm>하나</diary_writer_nm><reply_cnt>2</reply_cnt>"
            "<next_seq>79</next_seq><diary_comment><diary_reply_id>x</diary_reply_id></diary_comment></data>",
            {{"diary_seq", "77"}, {"diary_writer_nm", "하나"}, {"reply_cnt", "2"}, {"next_seq", "79"}}),
        Case<CDiaryReplyRequest, CDiaryReplyListResult>("diary comments", kDiaryComments,
                                                        kDiaryCommentFields),
        Case<CIeumBirthdayRequest, CIeumBirthdayResult>(
            "birthdays",
            "<data><tot_num>1</tot_num><birthday><ie_id>f7</ie_id><ie_name>벗</ie_name>"
            "<birthday_limit>3</birthday_limit></birthday></data>",
            {{"tot_num", "1"},
             {"birthdays#", "1"},
             {"birthdays[0].ie_id", "f7"},
             {"birthdays[0].ie_name", "벗"},
             {"birthdays[0].birthday_limit", "3"}}),
        Case<CIeumUpdateDetailRequest, CIeumUpdateDetailResult>(
            "one friend's news",
            "<data><response><ie_name>벗</ie_name><tot_count>1</tot_count><update_bbs_list>"
            "<bbs_title>제목</bbs_title><bbs_info><bbs_item_seq>5</bbs_item_seq><bbs_post_seq>9</"
            "bbs_post_seq>"
            "</bbs_info></update_bbs_list></response></data>",
            {{"ie_name", "벗"},
             {"tot_count", "1"},
             {"news#", "1"},
             {"news[0].bbs_title", "제목"},
             {"news[0].bbs_item_seq", "5"},
             {"news[0].bbs_post_seq", "9"}}),
        Case<CCommentUpdateListRequest, CCommentUpdateListResult>(
            "new comments",
            "<data><tot_count>1</tot_count><page>1</page><comment_list><comment_info><comment_id>c1</"
            "comment_id>"
            "<comment_board_no>4</comment_board_no></comment_info></comment_list></data>",
            {{"tot_count", "1"},
             {"page", "1"},
             {"comments#", "1"},
             {"comments[0].comment_id", "c1"},
             {"comments[0].comment_board_no", "4"}}),
        Case<CIeumListRequest, CIeumListResult>(
            "friend list",
            "<data><group_information><group_number>2</group_number><default>y</default></group_information>"
            "<group_no>2</group_no><onedegree_list><tot_count>8</tot_count><onedegree_id>f7</onedegree_id>"
            "<onedegree_hcellphone>010</onedegree_hcellphone><onedegree_door_img>d.jpg</onedegree_door_img>"
            "</onedegree_list></data>",
            {{"groups#", "1"},
             {"groups[0].group_number", "2"},
             {"groups[0].group_default", "y"},
             {"group_no", "2"},
             {"friends#", "1"},
             {"friends[0].tot_count", "8"},
             {"friends[0].onedegree_id", "f7"},
             {"friends[0].onedegree_hcellphone", "010"},
             {"friends[0].onedegree_door_img", "d.jpg"}}),
        Case<CIeumProfileRequest, CIeumProfileResult>(
            "friend profile",
            "<data><hp_id>f7</hp_id><profile_email>f7@example.test</profile_email>"
            "<profile_cellphone>010-1234</profile_cellphone></data>",
            {{"hp_id", "f7"}, {"profile_email", "f7@example.test"}, {"profile_cellphone", "010-1234"}}),
        Case<CLastVersionRequest, CFourStringResult>(
            "latest version",
            "<updateinfos><updateinfo><appid>W61MO10</appid><lastversion>1.0.4</lastversion>"
            "<url>http://u.example.test/</url><updaterequired>1</updaterequired></updateinfo></updateinfos>",
            {{"text1", "W61MO10"}, {"text2", "1.0.4"}, {"text3", "http://u.example.test/"}, {"text4", "1"}}),
    };
    // An array passed as a pointer loses its length, so the count goes with it.
    CheckCallAnswers(cases, std::size(cases));
}

// The diary write parser keeps its record at the start of a document; the request clears it, so
// an answer without a number does not show the number of the write before.
TEST(CallAnswers, ADiaryWriteAnswerWithoutNumberKeepsNoEarlierNumber)
{
    // One request takes both answers; a fresh one for the second would have no earlier number to
    // lose.
    CDiaryWriteRequest request;
    CHttpResponse first = Answer(200, "<data><diary_seq>78</diary_seq></data>");
    EXPECT_EQ(1, request.OnResponse(&first));
    EXPECT_EQ(CString(u"78"), request.GetWriteResult().diary_seq);
    // Well-formed and with status 200, but without diary_seq, so nothing in it writes over the 78
    // and only clearing can remove it.
    CHttpResponse second = Answer(200, "<data><other>1</other></data>");
    EXPECT_EQ(1, request.OnResponse(&second));
    EXPECT_EQ(CString(), request.GetWriteResult().diary_seq);
}

// A comment page and a comment write both answer with the comment page, and both fill the record.
TEST(CallAnswers, BothDiaryCommentModesReadTheCommentPage)
{
    for (const int list : {1, 0}) {
        // A new request for each mode, so the record filled in the first round can't make the
        // second one pass.
        CDiaryReplyRequest request;
        request.SetOwnerId(u"o");
        request.SetListFlag(list);
        CHttpRequest message;
        // Build comes before the id is read and the answer is taken, and the test stops here if it
        // fails. The id then follows the list flag: kIdList for 1, kIdWrite for 0.
        ASSERT_TRUE(request.Build(&message));
        EXPECT_EQ(list != 0 ? CDiaryReplyRequest::kIdList : CDiaryReplyRequest::kIdWrite,
                  request.GetRequestId());
        CHttpResponse page = Answer(200, kDiaryComments);
        // The flag is printed with a failure, as both rounds run the same lines.
        EXPECT_EQ(1, request.OnResponse(&page)) << list;
        EXPECT_EQ(kDiaryCommentFields, DumpRecord(request.GetList()).GetFields()) << list;
    }
}

// A profile request a screen reuses for another member shows nothing of the member before: a
// phone number or an e-mail address the next member keeps hidden stays empty.
TEST(CallAnswers, AReusedProfileRequestKeepsNothingOfTheMemberBefore)
{
    CIeumProfileRequest request;
    CHttpResponse first = Answer(200, "<data><hp_id>a1</hp_id><profile_email>a1@example.test</profile_email>"
                                      "<profile_cellphone>010-1111</profile_cellphone></data>");
    request.OnResponse(&first);
    // Names only the id, so the e-mail address and phone number of a1 would remain if the new
    // answer were merely written over the old one.
    CHttpResponse second = Answer(200, "<data><hp_id>b2</hp_id></data>");
    request.OnResponse(&second);
    // The whole map is compared, so any dumped field left from a1 fails the test, not just the two
    // named above.
    EXPECT_EQ(FieldMap({{"hp_id", "b2"}}), DumpRecord(request.GetProfile()).GetFields());

    // The same rule for a list, where the old values sit inside an entry: the first page gives a
    // friend with phone number 010 and picture a.jpg.
    CIeumListRequest friends;
    CHttpResponse firstPage =
        Answer(200, "<data><onedegree_list><onedegree_hcellphone>010</onedegree_hcellphone>"
                    "<onedegree_door_img>a.jpg</onedegree_door_img></onedegree_list></data>");
    friends.OnResponse(&firstPage);
    // The friend on this page has an id and a picture but no phone number, so a 010 in the result
    // could only come from the first page.
    CHttpResponse secondPage =
        Answer(200, "<data><onedegree_list><onedegree_id>f8</onedegree_id><onedegree_door_img>b.jpg"
                    "</onedegree_door_img></onedegree_list></data>");
    friends.OnResponse(&secondPage);
    // friends# is 1, so the second page replaces the first and is not added to it. The entry has
    // no onedegree_hcellphone, so it was not built on top of the old entry either.
    EXPECT_EQ(FieldMap({{"friends#", "1"},
                        {"friends[0].onedegree_id", "f8"},
                        {"friends[0].onedegree_door_img", "b.jpg"}}),
              DumpRecord(friends.GetList()).GetFields());
}

} // namespace
