/*
 * Drives the service's request classes through the numbered setters and record getters of
 * CApiRequest and pins which numbers each class answers to. The table test makes each listed class
 * through a factory, tries a text at places 1 to 8 and 14, then asks the record getters where the
 * result sits. The other tests read the effect of the setters back from the built path, the XML
 * body or the request id, or hand a response made by Answer() to OnResponse and look at the status
 * and records it leaves.
 */
#include "AnswerMessage.h"
#include "platform/SimpleArray.h"
#include "service/api/AlbumFolderListRequest.h"
#include "service/api/AlbumListRequest.h"
#include "service/api/BlogImageUploadRequest.h"
#include "service/api/BoardAuthRequest.h"
#include "service/api/CaptchaRequest.h"
#include "service/api/CommentUpdateListRequest.h"
#include "service/api/DiaryDeleteRequest.h"
#include "service/api/DiaryFolderListRequest.h"
#include "service/api/DiaryItemRequest.h"
#include "service/api/DiaryListRequest.h"
#include "service/api/DiaryReplyDeleteRequest.h"
#include "service/api/DiaryReplyRequest.h"
#include "service/api/DiaryWriteRequest.h"
#include "service/api/DownloadRequest.h"
#include "service/api/GuestbookDeleteRequest.h"
#include "service/api/GuestbookListRequest.h"
#include "service/api/GuestbookReplyDeleteRequest.h"
#include "service/api/GuestbookReplyWriteRequest.h"
#include "service/api/GuestbookWriteRequest.h"
#include "service/api/IeumAcceptRequest.h"
#include "service/api/IeumBirthdayRequest.h"
#include "service/api/IeumListRequest.h"
#include "service/api/IeumProfileRequest.h"
#include "service/api/IeumRejectRequest.h"
#include "service/api/IeumSendRequest.h"
#include "service/api/IeumUpdateDetailRequest.h"
#include "service/api/LastVersionRequest.h"
#include "service/api/LoginRequest.h"
#include "service/api/MainIdRequest.h"
#include "service/api/MemberMainIdRequest.h"
#include "service/api/MobileAuthRequest.h"
#include "service/api/PhotoDeleteRequest.h"
#include "service/api/PhotoItemRequest.h"
#include "service/api/PhotoPostRequest.h"
#include "service/api/PhotoReplyDeleteRequest.h"
#include "service/api/PhotoReplyListRequest.h"
#include "service/api/PhotoReplyWriteRequest.h"
#include "service/api/PhotoUploadRequest.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

namespace {

// These tests check the places themselves (which member each place number reaches, and what the
// base class's setters by place do with it), so they fill the calls by place number; every other
// test fills them through the named setters, as the program does.

// The byte-exact calls are in the call tables (CallWireTest).
TEST(RequestBuild, RefusesNothingToFill)
{
    // Build answers false for a null message, both for a call without a body (main id) and for one
    // with a body (login).
    CMainIdRequest request;
    EXPECT_FALSE(request.Build(nullptr));
    CLoginRequest login;
    EXPECT_FALSE(login.Build(nullptr));
}

TEST(RequestPlaces, SettersReachTheirPlaces)
{
    CGuestbookListRequest list;
    EXPECT_TRUE(list.SetParam1(u"o"));
    // The refused null leaves the earlier text alone: the path built below still has o as its
    // owner.
    EXPECT_FALSE(list.SetParam1(nullptr));
    EXPECT_TRUE(list.SetParam2OrEmpty(nullptr));
    // Sets the text, still answers false.
    EXPECT_FALSE(list.SetParam2IfGiven(u"2010"));
    // An empty text is accepted here but adds nothing: the path below has no writer query, which a
    // filled place 5 would give.
    EXPECT_TRUE(list.TakeParam5NonEmpty(CString()));
    EXPECT_FALSE(list.SetIntParam5(1));
    // A refused page is not kept either, so the path below ends without a page query.
    EXPECT_FALSE(list.SetPage(-1));
    // This setter returns the request itself instead of a bool, so the check compares addresses.
    // The 1 it stores is what puts /withreply into the path.
    EXPECT_EQ(&list, &list.SetIntParam3(1));
    // A place the class does not have.
    EXPECT_FALSE(list.SetParam8(u"x"));
    EXPECT_FALSE(list.SetParam11OrDefault(nullptr));
    // The guestbook list keeps its result record at place 6; a place that holds a text, such as 1,
    // yields null instead of a record.
    EXPECT_EQ(list.GetResult(), list.GetResultAtParam6());
    EXPECT_EQ(nullptr, list.GetResultAtParam1());

    CHttpRequest message;
    ASSERT_TRUE(list.Build(&message));
    // Traced from the calls above: o comes from place 1, 2010 from the setter that answered false,
    // withreply from the integer at place 3.
    EXPECT_EQ(CString(u"hmyd.svc/o/visitbook/year/2010/withreply"), message.GetPathAndQuery());

    CMemberMainIdRequest member;
    EXPECT_EQ(member.GetResult(), member.GetResultAtParam1());
    EXPECT_TRUE(member.TakeParam3(CString(u"m3")));
    // The message still holds the guestbook path, so the comparison also shows that Build replaces
    // an earlier path.
    ASSERT_TRUE(member.Build(&message));
    EXPECT_EQ(CString(u"vidiziv.azi/mainid/m3"), message.GetPathAndQuery());

    CLoginRequest login;
    // One null half is enough to refuse the pair.
    EXPECT_FALSE(login.SetCredentials(u"id", nullptr));
    EXPECT_TRUE(login.SetCredentials(u"id", u"pw"));
    // The member id and the password are places 1 and 2.
    EXPECT_TRUE(login.SetParam1(u"id"));
    EXPECT_TRUE(login.SetParam2(u"pw"));
    EXPECT_FALSE(login.SetParam3(u"x"));
}

namespace places {

// Turns a place number known only at run time into the matching setter call. Any number outside 1
// to 8 falls through to place 14, so a new place needs its own case first; without it a test of
// that place would quietly check 14 again.
bool SetTextAt(CApiRequest& request, int place)
{
    const WCHAR* text = u"v";
    switch (place) {
    case 1:
        return request.SetParam1(text);
    case 2:
        return request.SetParam2(text);
    case 3:
        return request.SetParam3(text);
    case 4:
        return request.SetParam4(text);
    case 5:
        return request.SetParam5(text);
    case 6:
        return request.SetParam6(text);
    case 7:
        return request.SetParam7(text);
    case 8:
        return request.SetParam8(text);
    default:
        return request.SetParam14(text);
    }
}

// Counterpart of SetTextAt for the record getters, with 9 and 11 added. The numbers 10, 12 and 13
// have no case and would end up at the getter for place 14.
CApiRecord* ResultAt(CApiRequest& request, int place)
{
    switch (place) {
    case 1:
        return request.GetResultAtParam1();
    case 2:
        return request.GetResultAtParam2();
    case 3:
        return request.GetResultAtParam3();
    case 4:
        return request.GetResultAtParam4();
    case 5:
        return request.GetResultAtParam5();
    case 6:
        return request.GetResultAtParam6();
    case 7:
        return request.GetResultAtParam7();
    case 8:
        return request.GetResultAtParam8();
    case 9:
        return request.GetResultAtParam9();
    case 11:
        return request.GetResultAtParam11();
    default:
        return request.GetResultAtParam14();
    }
}

// Returns a factory instead of an object, so that unrelated request classes fit into one table and
// each is created only when its row is run. The conversion to the base pointer limits the test to
// what CApiRequest offers.
template <typename T>
std::function<std::unique_ptr<CApiRequest>()> New()
{
    return [] { return std::unique_ptr<CApiRequest>(std::make_unique<T>()); };
}

// Expected layout of one class. Rows may leave out the last value, which then stays 0; the blog
// picture upload is the one row that gives it.
struct PlaceRow
{
    const char* name;
    std::function<std::unique_ptr<CApiRequest>()> make;
    // The text places among 1 to 8 and 14.
    std::set<int> texts;
    // The place of the result record, 0 for none.
    int result;
    // A second record's place (the several-file answer of the blog upload), 0 for none.
    int other = 0;
};

// Every text setter reaches exactly the text places of its class, and the record getter of the
// class's result place returns its result.
TEST(RequestPlaces, EveryClassHasItsPlaces)
{
    // Read a row as text places, then result place: "friend request" takes texts at 1, 2, 4, 5 and
    // 6, refuses 3, 7, 8 and 14, and has no result record. In these rows a result place is never
    // also a text place.
    const PlaceRow rows[] = {
        {"guestbook write", New<CGuestbookWriteRequest>(), {1, 2, 3, 4}, 6},
        {"guestbook delete", New<CGuestbookDeleteRequest>(), {1, 2, 3}, 4},
        {"guestbook reply delete", New<CGuestbookReplyDeleteRequest>(), {1, 2, 3, 4}, 5},
        {"guestbook reply write", New<CGuestbookReplyWriteRequest>(), {1, 2, 3, 4}, 6},
        {"diary folders", New<CDiaryFolderListRequest>(), {1}, 2},
        {"diary page", New<CDiaryListRequest>(), {1, 2}, 4},
        {"diary write", New<CDiaryWriteRequest>(), {1, 2, 3}, 14},
        {"diary entry", New<CDiaryItemRequest>(), {1, 2, 3}, 4},
        {"diary delete", New<CDiaryDeleteRequest>(), {1, 2, 3}, 4},
        {"diary comments", New<CDiaryReplyRequest>(), {1, 2, 3, 4, 6}, 8},
        {"diary comment delete", New<CDiaryReplyDeleteRequest>(), {1, 2, 3, 4}, 5},
        {"album folders", New<CAlbumFolderListRequest>(), {1}, 2},
        {"album page", New<CAlbumListRequest>(), {1, 2, 3}, 4},
        {"photo post", New<CPhotoPostRequest>(), {1, 2, 3, 4, 5, 6, 7}, 8},
        {"one photo", New<CPhotoItemRequest>(), {1, 2, 3}, 4},
        {"photo delete", New<CPhotoDeleteRequest>(), {1, 2, 3}, 4},
        {"photo comments", New<CPhotoReplyListRequest>(), {1, 2, 3}, 4},
        {"photo comment write", New<CPhotoReplyWriteRequest>(), {1, 2, 3, 4, 5}, 6},
        {"photo comment delete", New<CPhotoReplyDeleteRequest>(), {1, 2, 3, 4}, 5},
        {"post access", New<CBoardAuthRequest>(), {1, 2, 3}, 4},
        {"birthdays", New<CIeumBirthdayRequest>(), {}, 1},
        {"friend request", New<CIeumSendRequest>(), {1, 2, 4, 5, 6}, 0},
        {"accept", New<CIeumAcceptRequest>(), {1, 2}, 4},
        {"reject", New<CIeumRejectRequest>(), {1, 2}, 4},
        {"one friend's news", New<CIeumUpdateDetailRequest>(), {1}, 3},
        {"new comments", New<CCommentUpdateListRequest>(), {}, 2},
        {"friend list", New<CIeumListRequest>(), {1}, 2},
        {"friend profile", New<CIeumProfileRequest>(), {1, 2}, 3},
        {"mobile authentication", New<CMobileAuthRequest>(), {1}, 2},
        {"download", New<CDownloadRequest>(), {1, 2, 3, 4}, 5},
        {"photo upload", New<CPhotoUploadRequest>(), {}, 4},
        {"blog picture upload", New<CBlogImageUploadRequest>(), {14}, 4, 8},
        {"latest version", New<CLastVersionRequest>(), {1, 2}, 3},
        {"captcha", New<CCaptchaRequest>(), {1, 2}, 0},
    };
    for (const auto& row : rows) {
        std::unique_ptr<CApiRequest> request = row.make();
        // Places 9 and 11 are missing from this list because SetTextAt has no case for them; below
        // they are asked for records only.
        for (int place : {1, 2, 3, 4, 5, 6, 7, 8, 14}) {
            // The comparison works both ways: a listed place must accept the text and an unlisted
            // one must refuse it. For "diary comments" place 6 has to answer true and place 5
            // false.
            EXPECT_EQ(row.texts.count(place) == 1, SetTextAt(*request, place))
                << row.name << " place " << place;
        }
        for (int place : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 14}) {
            // GetResult gives only the main record, so the second one can be checked just for
            // being there. Without the skip, the code below would expect null at this place. Rows
            // with 0 never get here, since the places start at 1.
            if (place == row.other) {
                EXPECT_NE(nullptr, ResultAt(*request, place)) << row.name << " place " << place;
                continue;
            }
            // For "guestbook write" place 6 must return the very pointer GetResult returns, and
            // the ten other places null.
            CApiRecord* expected = place == row.result ? request->GetResult() : nullptr;
            EXPECT_EQ(expected, ResultAt(*request, place)) << row.name << " place " << place;
        }
        // Catches what the loop above cannot: if a class lost its result record, both sides would
        // be null at its result place and still compare equal.
        EXPECT_EQ(row.result == 0, request->GetResult() == nullptr) << row.name;
    }
}

// Gives the body as UTF-8 so it can be compared with plain string literals. A failed BuildBody is
// recorded without stopping the test, so the caller's comparison still runs on whatever the body
// holds.
std::string BodyOf(CApiRequest& request)
{
    CString body;
    EXPECT_TRUE(request.BuildBody(body));
    return ToUtf8(std::u16string(body.GetString()));
}

TEST(RequestPlaces, DiaryWriteSetters)
{
    CDiaryWriteRequest write;
    CSimpleArray<CString> first;
    first.Add(CString(u"old.jpg"));
    CSimpleArray<CString> second;
    second.Add(CString(u"a.jpg"));
    second.Add(CString(u"b.jpg"));
    CSimpleArray<int> sizes;
    sizes.Add(10);
    EXPECT_TRUE(write.SetAttachNames(first));
    // A second write sends only its own attachments; a name without a size is sent with 0.
    EXPECT_TRUE(write.SetAttachNames(second));
    // One size for two names: a.jpg gets the 10 and b.jpg goes out with 0.
    EXPECT_TRUE(write.SetAttachSizes(sizes));
    EXPECT_TRUE(write.SetDate(u"2010", u"12", u"31"));
    // A null month stores the year, leaves month and day.
    EXPECT_FALSE(write.SetDate(u"x9", nullptr, u"1"));
    EXPECT_TRUE(write.SetOpenScope(3));
    // The year text x9 goes out as 0000. Month and day are still 12 and 31 from the first SetDate,
    // because the second call stopped at the null month and never stored its day 1.
    EXPECT_EQ(
        "<diary><content><![CDATA[]]></content><attach_group>"
        "<attach><attach_nm><![CDATA[a.jpg]]></attach_nm><attach_size>10</attach_size></attach>"
        "<attach><attach_nm><![CDATA[b.jpg]]></attach_nm><attach_size>0</attach_size></attach>"
        "</attach_group><to_year>0000</to_year><to_month>12</to_month><to_day>31</to_day><bopen>3</bopen>"
        "</diary>",
        BodyOf(write));
    // The day is place 10, the year 11, the month 12.
    EXPECT_TRUE(write.TakeParam1NonEmpty(CString(u"o")));
    // An untouched request still writes every element: the attachment group is empty, the year is
    // padded to four digits, month and day to two.
    CDiaryWriteRequest empty;
    EXPECT_EQ("<diary><content><![CDATA[]]></content><attach_group></attach_group><to_year>0000</to_year>"
              "<to_month>00</to_month><to_day>00</to_day><bopen>0</bopen></diary>",
              BodyOf(empty));
}

TEST(RequestPlaces, ClassSettersRefuseWhatTheyIgnore)
{
    CDiaryListRequest diary;
    EXPECT_FALSE(diary.SetFolder(nullptr));
    EXPECT_TRUE(diary.SetFolder(u"2"));
    // This class takes a negative page and sends it as given, unlike the guestbook list, which
    // refuses -1. The double slash in the path is where the owner would stand; none was set.
    EXPECT_TRUE(diary.SetPage(-4));
    CHttpRequest message;
    ASSERT_TRUE(diary.Build(&message));
    EXPECT_EQ(CString(u"hmyd.svc//mydiary/folder/2?page=-4"), message.GetPathAndQuery());

    CIeumUpdateDetailRequest news;
    // Here the limit lies between -1 and 0: negative pages are refused, the first allowed value is
    // 0.
    EXPECT_FALSE(news.SetPage(-1));
    EXPECT_TRUE(news.SetPage(0));

    CIeumListRequest friends;
    EXPECT_FALSE(friends.SetPage(-1));
    EXPECT_FALSE(friends.SetKeyword(nullptr));
    // An empty keyword is accepted, unlike null, but does not turn the call into a search: after
    // Build the request id is still kIdAll.
    EXPECT_TRUE(friends.SetKeyword(u""));
    ASSERT_TRUE(friends.Build(&message));
    EXPECT_EQ(CIeumListRequest::kIdAll, friends.GetRequestId());

    CCommentUpdateListRequest comments;
    // SetPage of this class returns the request for chaining, not a success flag.
    EXPECT_EQ(&comments, &comments.SetPage(4));

    CAlbumListRequest album;
    const struct
    {
        int page;
        const char16_t* path;
    } pages[] = {{0, u"hmyd.svc//photo"}, {2, u"hmyd.svc//photo?page=2"}, {-3, u"hmyd.svc//photo?page=-3"}};
    // One request serves all three pages, so each number must replace the one before. 0 drops the
    // query, 2 gives ?page=2, and -3 is passed on unchanged.
    for (const auto& item : pages) {
        EXPECT_TRUE(album.SetParam3Number(item.page));
        ASSERT_TRUE(album.Build(&message));
        EXPECT_EQ(CString(item.path), message.GetPathAndQuery()) << item.page;
    }
    // A class without a text at place 3.
    CDiaryListRequest noText;
    EXPECT_FALSE(noText.SetParam3Number(2));
}

TEST(RequestAnswers, StatusOnlyCallsNeverReadTheBody)
{
    // The same error document is sent with status 200 and with 503, so any difference in the
    // outcome comes from the status alone.
    const std::string error =
        "<HttpStatusData><Description>busy</Description><HttpStatusCode>503</HttpStatusCode>"
        "</HttpStatusData>";
    CPhotoReplyWriteRequest write;
    CHttpResponse ok = Answer(200, error);
    EXPECT_EQ(1, write.OnResponse(&ok));
    EXPECT_EQ(200, write.GetStatus());
    // With status 200 the description stays empty although the body says busy; with 503 below, the
    // same body is parsed for it.
    EXPECT_EQ(CString(), write.GetErrorInfo().Description);

    CIeumSendRequest send;
    CHttpResponse busy = Answer(503, error);
    EXPECT_EQ(1, send.OnResponse(&busy));
    EXPECT_EQ(503, send.GetStatus());
    EXPECT_EQ(CString(u"busy"), send.GetErrorInfo().Description);
    // OnResponse answers 1 even for the 503 above; 0 is the answer when there is no response at
    // all.
    EXPECT_EQ(0, send.OnResponse(nullptr));
    CCaptchaRequest captcha;
    EXPECT_EQ(0, captcha.OnResponse(nullptr));
    EXPECT_EQ(CApiRequest::kStatusNoAnswer, captcha.GetStatus());

    CIeumAcceptRequest accept;
    // The cast is unchecked and holds only while the accept call's result record is a
    // CEmptyResult.
    auto* result = static_cast<CEmptyResult*>(accept.GetResult());
    // Planted so that the clearing can be seen: OnResponse must empty the record even though it
    // takes nothing from the body.
    result->entries.Add(CString(u"x"));
    EXPECT_EQ(1, accept.OnResponse(&ok));
    EXPECT_EQ(0, result->entries.GetSize());
}

} // namespace places

} // namespace
