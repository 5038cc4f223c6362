// Every call of the home page, member, update and transfer families goes out byte-exact: the
// request line, the headers in the call's order and the body, as the loopback server saw them.
#include "CallWireFixture.h"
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
#include "service/api/HomeMainRequest.h"
#include "service/api/IeumAcceptRequest.h"
#include "service/api/IeumBirthdayRequest.h"
#include "service/api/IeumListRequest.h"
#include "service/api/IeumProfileRequest.h"
#include "service/api/IeumRejectRequest.h"
#include "service/api/IeumSendRequest.h"
#include "service/api/IeumUpdateDetailRequest.h"
#include "service/api/IeumUpdateListRequest.h"
#include "service/api/IntroRequest.h"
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
#include "support/TemporaryDeviceRoot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace callwire {

namespace {

using namespace std::string_literals;

// The array keeps the order of the arguments. That matters for attachments, because the diary body
// pairs each name with the size at the same position in the list from Sizes.
CSimpleArray<CString> Names(std::initializer_list<const char16_t*> names)
{
    CSimpleArray<CString> list;
    for (const char16_t* name : names) {
        list.Add(CString(name));
    }
    return list;
}

// Counterpart of Names for whole numbers. The two lists must have the same length and order: {120,
// 3400} gives a.jpg the size 120 and b]]>c.jpg the size 3400.
CSimpleArray<int> Sizes(std::initializer_list<int> sizes)
{
    CSimpleArray<int> list;
    for (int size : sizes) {
        list.Add(size);
    }
    return list;
}

// The password p&w<1> as the login call must write it: & becomes &amp;, < becomes &lt; and >
// becomes &gt;. Like the other body constants, it feeds both Length and the end of the row, so an
// edited body keeps its Content-Length in step. Length counts bytes, not characters, so the Hangul
// in these literals has to compile to the same encoding the calls send.
const std::string kLoginBody =
    "<userinfo><userid>member01</userid><password>p&amp;w&lt;1&gt;</password></userinfo>";
// A "]]>" typed into an entry or a reply is split across two sections.
const std::string kGuestbookBody = "<visitbook><content><![CDATA[안녕 <b>&]]]]><![CDATA[></content>]]></"
                                   "content><is_secret>1</is_secret></visitbook>";
// The text "re]]>" traced: the first section holds "re]]" and is closed, and a second one opens
// for the lone ">". The whole terminator therefore never stands inside one section. The 0 in
// is_secret answers the row's SetSecret(2).
const std::string kReplyBody = "<visitbookreply><content><![CDATA[re]]]]><![CDATA[>]]></"
                               "content><is_secret>0</is_secret></visitbookreply>";
// The row sets month 3 and day 7, and the body must carry them padded to two digits as 03 and 07.
// The attachments keep the order they were given in, and the second name shows that the "]]>"
// split applies to file names as well.
const std::string kDiaryBody =
    "<diary><content><![CDATA[오늘]]></content><attach_group>"
    "<attach><attach_nm><![CDATA[a.jpg]]></attach_nm><attach_size>120</attach_size></attach>"
    "<attach><attach_nm><![CDATA[b]]]]><![CDATA[>c.jpg]]></attach_nm><attach_size>3400</attach_size></attach>"
    "</attach_group><to_year>2009</to_year><to_month>03</to_month><to_day>07</to_day><bopen>2</bopen></"
    "diary>";
// The parent number gets a CDATA section here because the rows set it to 9. Compare
// kPhotoReplyBody, where it is left unset.
const std::string kDiaryReplyBody =
    "<diaryreply><content><![CDATA[좋아요]]></content><parent_no><![CDATA[9]]></parent_no></diaryreply>";
// This body uses entity escapes rather than CDATA sections, so the title a<b & c arrives as a&lt;b
// &amp; c. The content element is still written when no text was set, and sopen and searchopen go
// out as 0 although the row sets neither.
const std::string kPhotoPostBody =
    "<photo><title>a&lt;b &amp; c</title><content></content><attach_nm>p.jpg</attach_nm>"
    "<attach_size>2048</attach_size><bopen>1</bopen><sopen>0</sopen><searchopen>0</searchopen></photo>";
// With no parent set, the element stays in the body but is completely empty, without even an empty
// CDATA section around it.
const std::string kPhotoReplyBody =
    "<photoreply><content><![CDATA[멋져요]]></content><parent_no></parent_no></photoreply>";
// Shared by the friend request (155) and the relation change (156): the two calls differ in path
// and id, not in body. The member id "me" that the first of them sets appears nowhere in it.
const std::string kIeumBody = "<ieum><relation_to><![CDATA[친구]]></relation_to><relation_from><![CDATA[벗]]>"
                              "</relation_from><content><![CDATA[hi]]></content></ieum>";
// The appid element comes before the version, although the row calls SetVersion first. The order
// on the wire belongs to the call and must not follow the order of the setters.
const std::string kVersionBody = "<clientinfos><clientinfo><appid><![CDATA[W61MO10]]></appid><version>"
                                 "<![CDATA[1.0.3]]></version></clientinfo></clientinfos>";
// The typed text goes out in the Password element and the block code in the code element. The row
// sets them in the opposite order, which must not change the body.
const std::string kCaptchaBody =
    "<captchadata><code><![CDATA[B17]]></code><Password><![CDATA[x7k]]></Password></captchadata>";

// The part header of one file, as the ANSI code page writes it: the file's name without its folders.
std::string PartHeader(const std::string& boundary, const std::string& name, const std::string& path)
{
    // For "\My Storage\none.jpg" this leaves "none.jpg". A bare name such as "near.jpg" has no
    // backslash: rfind then returns npos, adding 1 wraps it to 0, and the whole name is kept.
    const std::string file = path.substr(path.rfind('\\') + 1);
    // No line break is written before the boundary, so the caller must add "\r\n" after each
    // file's bytes before the next part. The type is image/jpeg for every file, including the one
    // that holds GIF bytes.
    return "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + name + "\"; filename=\"" + file +
           "\"\r\nContent-Type: image/jpeg\r\n\r\n";
}

// Puts together the whole expected request of an upload. The body may hold zero bytes, which is
// why it travels as std::string throughout: its size, not a terminator, decides the Content-Length
// and what is compared.
std::string Upload(const std::string& path, const std::string& host, const std::string& boundary,
                   const std::string& body)
{
    // Uploads have their own header order: Accept follows the multipart type, the key comes last,
    // and there is no User-Agent line as in the other calls. The bare "\r\n" ends the head.
    return Line("POST", path, host) + "Content-Type: multipart/form-data; boundary=" + boundary +
           "\r\nAccept: image/jpeg, */*\r\n" + Length(body) + kAuth + "\r\n" + body;
}

// The s suffix is needed because of the embedded zero byte. Without it the string would be built
// from a char pointer and stop after 3 bytes instead of holding all 13, and the test would no
// longer cover binary content.
const std::string kJpeg = "\xFF\xD8\xFF\x00\x10JFIF-one"s;
// Also 13 bytes, with two zeros in the middle, so that a sender that treats file content as text
// would be caught here too. It differs from kJpeg so that swapped parts show up.
const std::string kGif = "GIF89a\x01\x00\x00-two"s;
// "\My Storage\사진\b.jpg" in the ANSI code page.
const std::string kKoreanPath = "\\My Storage\\\xBB\xE7\xC1\xF8\\b.jpg";
// Each of the two upload calls has its own fixed boundary. It appears in the Content-Type header,
// before every part and in the closing line, so a change to it also moves the Content-Length.
const std::string kPhotoBoundary = "ORIVO_IMG_BOUNDARY";
const std::string kBlogBoundary = "LDQOC_KIYI_PAO_SRJRSOAR";

} // namespace

// Rows are built when the function is called, but a request exists only once a row's make runs.
// The id test can therefore read the table without creating or sending anything. A call whose id
// depends on its setters has a row for each id, and most special cases of a path or a body have a
// row of their own.
std::vector<WireRow> GetServiceWireRows()
{
    return {
        {"login, order K, escaped body",
         Make<CLoginRequest>([](CLoginRequest& r) { r.SetCredentials(u"member01", u"p&w<1>"); }), 100,
         Line("POST", "login.svc/orivo") + kType + Length(kLoginBody) + kAgent + "\r\n" + kLoginBody},
        {"home main, order A", Make<CHomeMainRequest>([](CHomeMainRequest& r) { r.SetOwnerId(u"owner1"); }),
         106, Line("GET", "hmyd.svc/owner1/main") + kType + kAuth + kAgent + "\r\n"},
        {"guestbook plain, order B", Make<CGuestbookListRequest>([](CGuestbookListRequest& r) {
             // SetWithReply is not called in this row, so the path ends at the year and has no
             // query at all. The next two rows use the same call and id with replies switched on.
             r.SetOwnerId(u"owner1");
             r.SetYear(u"2009");
         }),
         107,
         Line("GET", "hmyd.svc/owner1/visitbook/year/2009") + kCharset + kType + kAuth + kAgent + "\r\n"},
        {"guestbook with replies, writer abc and page 0",
         Make<CGuestbookListRequest>([](CGuestbookListRequest& r) {
             r.SetOwnerId(u"o");
             r.SetYear(u"2009");
             // This switch adds the withreply segment. The query after it starts with the writer
             // and continues with the page, and page 0 is sent rather than treated as unset.
             r.SetWithReply(1);
             r.SetWriterFilter(u"abc");
             r.SetPage(0);
         }),
         107,
         Line("GET", "hmyd.svc/o/visitbook/year/2009/withreply?writer=abc&page=0") + kCharset + kType +
             kAuth + kAgent + "\r\n"},
        {"guestbook with replies and page 0", Make<CGuestbookListRequest>([](CGuestbookListRequest& r) {
             // Without a writer the page becomes the first parameter, so it must be introduced by
             // "?" instead of "&".
             r.SetOwnerId(u"o");
             r.SetYear(u"2009");
             r.SetWithReply(1);
             r.SetPage(0);
         }),
         107,
         Line("GET", "hmyd.svc/o/visitbook/year/2009/withreply?page=0") + kCharset + kType + kAuth + kAgent +
             "\r\n"},
        {"guestbook write, order E, secret 1", Make<CGuestbookWriteRequest>([](CGuestbookWriteRequest& r) {
             r.SetOwnerId(u"o");
             r.SetYear(u"2009");
             // The markup and the ampersand stay raw inside the CDATA section; only the "]]>" is
             // broken up. The "</content>" typed by the user therefore remains text and does not
             // close the element early.
             r.SetText(u"안녕 <b>&]]></content>");
             r.SetSecret(1);
         }),
         110,
         Line("POST", "hmyd.svc/o/visitbook/year/2009/item") + kCharset + kType + Length(kGuestbookBody) +
             kAgent + kAuth + "\r\n" + kGuestbookBody},
        {"guestbook delete, empty body", Make<CGuestbookDeleteRequest>([](CGuestbookDeleteRequest& r) {
             // A delete in this family announces "Content-Length: 0" although nothing follows the
             // head. The two photo deletes further down send no such header, so the rows cannot
             // share one ending.
             r.SetOwnerId(u"o");
             r.SetYear(u"2009");
             r.SetEntryNo(u"17");
         }),
         111,
         Line("DELETE", "hmyd.svc/o/visitbook/year/2009/item/17") + kType + Length(std::string()) + kAuth +
             kAgent + "\r\n"},
        {"guestbook reply delete", Make<CGuestbookReplyDeleteRequest>([](CGuestbookReplyDeleteRequest& r) {
             r.SetOwnerId(u"o");
             r.SetYear(u"2009");
             r.SetEntryNo(u"17");
             r.SetReplyNo(u"3");
         }),
         112,
         Line("DELETE", "hmyd.svc/o/visitbook/year/2009/item/17/reply/3") + kType + Length(std::string()) +
             kAuth + kAgent + "\r\n"},
        {"guestbook reply write, secret 2 sends 0",
         Make<CGuestbookReplyWriteRequest>([](CGuestbookReplyWriteRequest& r) {
             r.SetOwnerId(u"o");
             r.SetYear(u"2009");
             r.SetEntryNo(u"17");
             r.SetText(u"re]]>");
             // A value other than 1: it must go out as is_secret 0, not as the number 2. The
             // guestbook write above covers the value 1.
             r.SetSecret(2);
         }),
         113,
         Line("POST", "hmyd.svc/o/visitbook/year/2009/item/17/reply") + kType + Length(kReplyBody) + kAuth +
             kAgent + "\r\n" + kReplyBody},
        {"diary folders",
         Make<CDiaryFolderListRequest>([](CDiaryFolderListRequest& r) { r.SetOwnerId(u"o"); }), 114,
         Line("GET", "hmyd.svc/o/mydiary/folder/list") + kType + kAuth + kAgent + "\r\n"},
        {"diary page, all folders, page 0", Make<CDiaryListRequest>([](CDiaryListRequest& r) {
             // No folder is set, so the path has no folder segment and the id is 115. Page 0 is
             // sent here, unlike in the album list.
             r.SetOwnerId(u"o");
             r.SetPage(0);
         }),
         115, Line("GET", "hmyd.svc/o/mydiary?page=0") + kType + kAuth + kAgent + "\r\n"},
        {"diary page of a folder", Make<CDiaryListRequest>([](CDiaryListRequest& r) {
             r.SetOwnerId(u"o");
             // Setting a folder changes two things at once: the path gains folder/3 and the id
             // becomes 116.
             r.SetFolder(u"3");
             r.SetPage(2);
         }),
         116, Line("GET", "hmyd.svc/o/mydiary/folder/3?page=2") + kType + kAuth + kAgent + "\r\n"},
        {"diary write with two attachments", Make<CDiaryWriteRequest>([](CDiaryWriteRequest& r) {
             r.SetOwnerId(u"o");
             r.SetFolderNo(u"4");
             r.SetText(u"오늘");
             // The second name contains "]]>" on purpose, to run the section split through the
             // attachment list. Names and sizes are matched by position.
             r.SetAttachNames(Names({u"a.jpg", u"b]]>c.jpg"}));
             r.SetAttachSizes(Sizes({120, 3400}));
             // Month and day are given with a single digit; the call pads them, and the expected
             // body has 03 and 07.
             r.SetDate(u"2009", u"3", u"7");
             r.SetOpenScope(2);
         }),
         117,
         Line("POST", "hmyd.svc/o/mydiary/folder/4") + kType + Length(kDiaryBody) + kAuth + kAgent + "\r\n" +
             kDiaryBody},
        {"diary entry", Make<CDiaryItemRequest>([](CDiaryItemRequest& r) {
             r.SetOwnerId(u"o");
             r.SetFolderNo(u"4");
             r.SetItemNo(u"55");
         }),
         118, Line("GET", "hmyd.svc/o/mydiary/folder/4/item/55") + kType + kAuth + kAgent + "\r\n"},
        {"diary delete", Make<CDiaryDeleteRequest>([](CDiaryDeleteRequest& r) {
             r.SetOwnerId(u"o");
             r.SetFolderNo(u"4");
             r.SetItemNo(u"55");
         }),
         119,
         Line("DELETE", "hmyd.svc/o/mydiary/folder/4/item/55") + kType + Length(std::string()) + kAuth +
             kAgent + "\r\n"},
        {"diary comments, page 2", Make<CDiaryReplyRequest>([](CDiaryReplyRequest& r) {
             r.SetOwnerId(u"o");
             r.SetFolderNo(u"4");
             r.SetItemNo(u"55");
             // The flag selects the direction of this class: 1 makes it a GET with id 120 and an
             // empty body, 0 makes it the POST with id 121.
             r.SetListFlag(1);
             r.SetPage(2);
         }),
         120,
         Line("GET", "hmyd.svc/o/mydiary/folder/4/item/55/reply?page=2") + kType + Length(std::string()) +
             kAuth + kAgent + "\r\n"},
        {"diary comment write after page 2 keeps the page",
         Make<CDiaryReplyRequest>([](CDiaryReplyRequest& r) {
             r.SetOwnerId(u"o");
             r.SetFolderNo(u"4");
             r.SetItemNo(u"55");
             // The object is first set up as for reading page 2 and then turned into a write.
             // Clearing the flag changes the method and the id to 121, but the page stays in the
             // object, so the POST still carries ?page=2.
             r.SetListFlag(1);
             r.SetPage(2);
             r.SetText(u"좋아요");
             r.SetParentNo(u"9");
             r.SetListFlag(0);
         }),
         121,
         Line("POST", "hmyd.svc/o/mydiary/folder/4/item/55/reply?page=2") + kType + Length(kDiaryReplyBody) +
             kAuth + kAgent + "\r\n" + kDiaryReplyBody},
        {"diary comment write on a fresh request", Make<CDiaryReplyRequest>([](CDiaryReplyRequest& r) {
             r.SetOwnerId(u"o");
             r.SetFolderNo(u"4");
             r.SetItemNo(u"55");
             // Neither the flag nor a page is set, which shows the defaults: a new request is a
             // write, and its path has no query.
             r.SetText(u"좋아요");
             r.SetParentNo(u"9");
         }),
         121,
         Line("POST", "hmyd.svc/o/mydiary/folder/4/item/55/reply") + kType + Length(kDiaryReplyBody) + kAuth +
             kAgent + "\r\n" + kDiaryReplyBody},
        {"diary comment delete", Make<CDiaryReplyDeleteRequest>([](CDiaryReplyDeleteRequest& r) {
             r.SetOwnerId(u"o");
             r.SetFolderNo(u"4");
             r.SetItemNo(u"55");
             r.SetCommentNo(u"8");
         }),
         122,
         Line("DELETE", "hmyd.svc/o/mydiary/folder/4/item/55/reply/8") + kType + Length(std::string()) +
             kAuth + kAgent + "\r\n"},
        {"album folders, order E",
         Make<CAlbumFolderListRequest>([](CAlbumFolderListRequest& r) { r.SetOwnerId(u"o"); }), 123,
         Line("GET", "hmyd.svc/o/photo/folder/list") + kCharset + kType + Length(std::string()) + kAgent +
             kAuth + "\r\n"},
        {"album page 0 sends no page", Make<CAlbumListRequest>([](CAlbumListRequest& r) {
             r.SetOwnerId(u"o");
             // Here page 0 counts as "no page" and leaves the query out, whereas the diary list
             // sends ?page=0. The rule differs from call to call, so it must not be unified in
             // shared code without changing these rows.
             r.SetPageNumber(0);
         }),
         124, Line("GET", "hmyd.svc/o/photo") + kType + Length(std::string()) + kAuth + kAgent + "\r\n"},
        {"album folder page 2", Make<CAlbumListRequest>([](CAlbumListRequest& r) {
             r.SetOwnerId(u"o");
             // A folder moves the call from id 124 to 125 and adds its segment to the path. Page 2
             // is above zero and is therefore sent.
             r.SetFolderNo(u"5");
             r.SetPageNumber(2);
         }),
         125,
         Line("GET", "hmyd.svc/o/photo/folder/5?page=2") + kType + Length(std::string()) + kAuth + kAgent +
             "\r\n"},
        {"photo post, raw values escaped, empty content", Make<CPhotoPostRequest>([](CPhotoPostRequest& r) {
             r.SetOwnerId(u"o");
             r.SetFolderNo(u"5");
             // Given raw; the call itself has to escape it. A caller that escaped it beforehand
             // would send &amp;lt; instead of &lt;.
             r.SetTitle(u"a<b & c");
             r.SetAttachName(u"p.jpg");
             r.SetAttachSize(u"2048");
             r.SetOpenScope(u"1");
         }),
         126,
         Line("POST", "hmyd.svc/o/photo/folder/5") + kType + Length(kPhotoPostBody) + kAuth + kAgent +
             "\r\n" + kPhotoPostBody},
        {"one photo of a folder", Make<CPhotoItemRequest>([](CPhotoItemRequest& r) {
             r.SetOwnerId(u"o");
             r.SetFolderNo(u"5");
             r.SetItemNo(u"77");
         }),
         127,
         Line("GET", "hmyd.svc/o/photo/folder/5/item/77") + kType + Length(std::string()) + kAuth + kAgent +
             "\r\n"},
        {"one photo without folder", Make<CPhotoItemRequest>([](CPhotoItemRequest& r) {
             r.SetOwnerId(u"o");
             // Leaving the folder out drops its segment from the path and changes the id from 127
             // to 128.
             r.SetItemNo(u"77");
         }),
         128,
         Line("GET", "hmyd.svc/o/photo/item/77") + kType + Length(std::string()) + kAuth + kAgent + "\r\n"},
        {"photo delete, no body", Make<CPhotoDeleteRequest>([](CPhotoDeleteRequest& r) {
             // This delete has neither a body nor a Content-Length line, in contrast to the
             // guestbook and diary deletes. The photo comment delete below behaves the same way.
             r.SetOwnerId(u"o");
             r.SetFolderNo(u"5");
             r.SetItemNo(u"77");
         }),
         129, Line("DELETE", "hmyd.svc/o/photo/folder/5/item/77") + kType + kAuth + kAgent + "\r\n"},
        {"photo comment page 3", Make<CPhotoReplyListRequest>([](CPhotoReplyListRequest& r) {
             r.SetOwnerId(u"o");
             r.SetPhotoNo(u"77");
             r.SetPage(u"3");
         }),
         130, Line("GET", "hmyd.svc/o/photo/77/reply?page=3") + kType + kAuth + kAgent + "\r\n"},
        {"photo comment write, empty parent", Make<CPhotoReplyWriteRequest>([](CPhotoReplyWriteRequest& r) {
             r.SetOwnerId(u"o");
             r.SetFolderNo(u"5");
             r.SetItemNo(u"77");
             // SetParentNo is not called, so the body has to contain the empty parent_no element
             // of kPhotoReplyBody.
             r.SetText(u"멋져요");
         }),
         131,
         Line("POST", "hmyd.svc/o/photo/folder/5/item/77/reply") + kType + Length(kPhotoReplyBody) + kAuth +
             kAgent + "\r\n" + kPhotoReplyBody},
        {"photo comment delete", Make<CPhotoReplyDeleteRequest>([](CPhotoReplyDeleteRequest& r) {
             r.SetOwnerId(u"o");
             r.SetFolderNo(u"5");
             r.SetItemNo(u"77");
             r.SetCommentNo(u"2");
         }),
         132, Line("DELETE", "hmyd.svc/o/photo/folder/5/item/77/reply/2") + kType + kAuth + kAgent + "\r\n"},
        {"post access check", Make<CBoardAuthRequest>([](CBoardAuthRequest& r) {
             r.SetOwnerId(u"o");
             r.SetBoardType(u"diary");
             r.SetItemNo(u"55");
         }),
         133, Line("GET", "hmyd.svc/o/auth/board_type/diary/item/55") + kType + kAuth + kAgent + "\r\n"},
        {"start summary", Make<CIntroRequest>([](CIntroRequest&) {}), 152,
         Line("GET", "vidiziv.azi/intro") + kType + kAuth + kAgent + "\r\n"},
        {"friends' birthdays", Make<CIeumBirthdayRequest>([](CIeumBirthdayRequest&) {}), 154,
         Line("GET", "vidiziv.azi/ieum/birthday") + kType + kAuth + kAgent + "\r\n"},
        {"friend request", Make<CIeumSendRequest>([](CIeumSendRequest& r) {
             // This value leaves no trace in the expected bytes: the path names the other member,
             // and the body holds just the two relations and the message.
             r.SetMyMemberId(u"me");
             r.SetOtherMemberId(u"f7");
             r.SetRelationTo(u"친구");
             r.SetRelationFrom(u"벗");
             r.SetMessage(u"hi");
         }),
         155,
         Line("POST", "vidiziv.azi/ieum/req/f7") + kCharset + kType + Length(kIeumBody) + kAuth + kAgent +
             "\r\n" + kIeumBody},
        {"friend relation change", Make<CIeumSendRequest>([](CIeumSendRequest& r) {
             r.SetOtherMemberId(u"f7");
             // The change flag replaces "req" by "change" in the path and turns id 155 into 156.
             // The body is the one of the plain request.
             r.SetChange(1);
             r.SetRelationTo(u"친구");
             r.SetRelationFrom(u"벗");
             r.SetMessage(u"hi");
         }),
         156,
         Line("POST", "vidiziv.azi/ieum/change/f7") + kCharset + kType + Length(kIeumBody) + kAuth + kAgent +
             "\r\n" + kIeumBody},
        {"friend request accept",
         Make<CIeumAcceptRequest>([](CIeumAcceptRequest& r) { r.SetOtherMemberId(u"f7"); }), 157,
         Line("POST", "vidiziv.azi/ieum/req/f7/accept") + kCharset + kType + Length(std::string()) + kAuth +
             kAgent + "\r\n" + std::string()},
        {"friend request reject",
         Make<CIeumRejectRequest>([](CIeumRejectRequest& r) { r.SetOtherMemberId(u"f7"); }), 158,
         Line("DELETE", "vidiziv.azi/ieum/req/f7") + kType + Length(std::string()) + kAuth + kAgent + "\r\n"},
        {"relation change accept", Make<CIeumAcceptRequest>([](CIeumAcceptRequest& r) {
             r.SetOtherMemberId(u"f7");
             // The same switch as in the friend request: ieum/req/f7/accept with id 157 becomes
             // ieum/change/f7/accept with id 159.
             r.SetChange(1);
         }),
         159,
         Line("POST", "vidiziv.azi/ieum/change/f7/accept") + kCharset + kType + Length(std::string()) +
             kAuth + kAgent + "\r\n" + std::string()},
        {"relation change reject", Make<CIeumRejectRequest>([](CIeumRejectRequest& r) {
             r.SetOtherMemberId(u"f7");
             // Rejecting is a DELETE on the path of the request itself, without a further segment.
             // The flag picks "change" and id 160 instead of "req" and id 158.
             r.SetChange(1);
         }),
         160,
         Line("DELETE", "vidiziv.azi/ieum/change/f7") + kType + Length(std::string()) + kAuth + kAgent +
             "\r\n"},
        {"friends' news, page 0 sends no page", Make<CIeumUpdateListRequest>([](CIeumUpdateListRequest&) {}),
         161, Line("GET", "vidiziv.azi/update/ieum") + kType + kAuth + kAgent + "\r\n"},
        {"friends' news, page 3",
         Make<CIeumUpdateListRequest>([](CIeumUpdateListRequest& r) { r.SetPage(3); }), 161,
         Line("GET", "vidiziv.azi/update/ieum?page=3") + kType + kAuth + kAgent + "\r\n"},
        {"one friend's news, no page",
         Make<CIeumUpdateDetailRequest>([](CIeumUpdateDetailRequest& r) { r.SetMemberId(u"f7"); }), 162,
         Line("GET", "vidiziv.azi/update/ieum/f7") + kType + kAuth + kAgent + "\r\n"},
        {"one friend's news, page 2", Make<CIeumUpdateDetailRequest>([](CIeumUpdateDetailRequest& r) {
             r.SetMemberId(u"f7");
             r.SetPage(2);
         }),
         162, Line("GET", "vidiziv.azi/update/ieum/f7?page=2") + kType + kAuth + kAgent + "\r\n"},
        {"new comments, page 0 is sent",
         Make<CCommentUpdateListRequest>([](CCommentUpdateListRequest& r) { r.SetPage(0); }), 163,
         Line("GET", "vidiziv.azi/update/comment?page=0") + kType + kAuth + kAgent + "\r\n"},
        {"friend list, no group, no page, no keyword", Make<CIeumListRequest>([](CIeumListRequest&) {}), 164,
         Line("GET", "vidiziv.azi/ieum") + kType + kAuth + kAgent + "\r\n"},
        {"friend list, page 0 is sent", Make<CIeumListRequest>([](CIeumListRequest& r) { r.SetPage(0); }),
         164, Line("GET", "vidiziv.azi/ieum?page=0") + kType + kAuth + kAgent + "\r\n"},
        {"friend list of group 3, page 2", Make<CIeumListRequest>([](CIeumListRequest& r) {
             // A group adds its path segment and raises the id from 164 to 165. A keyword takes
             // precedence over this and gives 166, with or without a group.
             r.SetGroup(u"3");
             r.SetPage(2);
         }),
         165, Line("GET", "vidiziv.azi/ieum/group/3?page=2") + kType + kAuth + kAgent + "\r\n"},
        {"friend search, Latin keyword with Hangul URL-encoded as UTF-8",
         Make<CIeumListRequest>([](CIeumListRequest& r) {
             r.SetGroup(u"3");
             r.SetPage(2);
             // Every byte that would have a meaning in a query is percent-encoded: the space
             // becomes %20, & becomes %26 and / becomes %2F. The Hangul syllable becomes its three
             // UTF-8 bytes %EA%B9%80. Without this, "&x" would start a second parameter.
             r.SetKeyword(u"kim lee&x/김");
         }),
         166,
         Line("GET", "vidiziv.azi/ieum/group/3?page=2&keyword=kim%20lee%26x%2F%EA%B9%80") + kType + kAuth +
             kAgent + "\r\n"},
        {"friend search, Hangul keyword URL-encoded without a page",
         Make<CIeumListRequest>([](CIeumListRequest& r) { r.SetKeyword(u"가&b=1#"); }), 166,
         Line("GET", "vidiziv.azi/ieum?keyword=%EA%B0%80%26b%3D1%23") + kType + kAuth + kAgent + "\r\n"},
        {"friend profile, order F",
         Make<CIeumProfileRequest>([](CIeumProfileRequest& r) { r.SetMemberId(u"m7"); }), 167,
         Line("GET", "vidiziv.azi/ieum/m7") + kType + kAgent + kAuth + "\r\n"},
        {"own main id", Make<CMainIdRequest>([](CMainIdRequest&) {}), 168,
         Line("GET", "vidiziv.azi/mainid") + kType + kAuth + kAgent + "\r\n"},
        {"member main id",
         Make<CMemberMainIdRequest>([](CMemberMainIdRequest& r) { r.SetMemberId(u"friend7"); }), 169,
         Line("GET", "vidiziv.azi/mainid/friend7") + kType + kAuth + kAgent + "\r\n"},
        // No screen sends this call and the class names none of its places: the argument is set at
        // its place.
        {"mobile authentication, order F",
         Make<CMobileAuthRequest>([](CMobileAuthRequest& r) { r.SetParam1(u"01012345678"); }), 170,
         Line("GET", "vidiziv.azi/mobile/auth/01012345678") + kType + kAgent + kAuth + "\r\n"},
        {"picture of another host: no key", Make<CDownloadRequest>([](CDownloadRequest& r) {
             // The URL supplies both the Host header and the path with its query. Because the host
             // is not one of the service's, the AUTH-ORIVO line must be left out, or the user's
             // key would be handed to a stranger. The next row shows the picture host, which does
             // receive it.
             r.SetUrl(u"http://cdn.other.test/img/a.jpg?w=1");
         }),
         171, Line("GET", "img/a.jpg?w=1", kForeignHost) + kAgent + "\r\n"},
        {"picture of the picture host, at its address and port 8080",
         Make<CDownloadRequest>(
             [](CDownloadRequest& r) { r.SetUrl(u"http://pics.example.test:8080/p/b.jpg"); }),
         171, Line("GET", "p/b.jpg", kPictureAddress) + kAgent + kAuth + "\r\n"},
        {"install package",
         Make<CDownloadRequest>([](CDownloadRequest& r) { r.SetAppId(CString(u"W61MO10")); }), 175,
         Line("GET", "down/MobileOrivo.CAB") + kAgent + kAuth + "\r\n"},
        {"latest version, order I, appid first", Make<CLastVersionRequest>([](CLastVersionRequest& r) {
             // Set in the reverse of the body's order on purpose, so the row fails if the body is
             // written in the order of the setter calls.
             r.SetVersion(u"1.0.3");
             r.SetAppId(u"W61MO10");
         }),
         176,
         Line("POST", "update.svc/lastversion") + Length(kVersionBody) + kType + kAgent + kAuth + "\r\n" +
             kVersionBody},
        {"captcha, order J, code first", Make<CCaptchaRequest>([](CCaptchaRequest& r) {
             r.SetTypedText(u"x7k");
             r.SetBlockCode(u"B17");
         }),
         177,
         Line("POST", "spam.svc/spammer") + Length(kCaptchaBody) + kType + kAuth + kAgent + "\r\n" +
             kCaptchaBody},
    };
}

// Building the table touches no file; the paths are used when a row is built and sent. The
// expected bodies are put together from the same constants that the test writes to the device
// root, so the two must be changed together.
std::vector<WireRow> GetUploadWireRows()
{
    const std::string& photo = kPhotoBoundary;
    const std::string& blog = kBlogBoundary;
    // Every file's bytes are followed by "\r\n", which belongs to the next delimiter. The third
    // file does not exist: its part keeps its header but has no content, so the closing delimiter
    // follows directly.
    const std::string twoAndMissing = PartHeader(photo, "file", "\\My Storage\\Pictures\\a.jpg") + kJpeg +
                                      "\r\n" + PartHeader(photo, "file", kKoreanPath) + kGif + "\r\n" +
                                      PartHeader(photo, "file", "\\My Storage\\none.jpg") + "\r\n--" + photo +
                                      "--\r\n";
    // A single file makes the blog upload use id 173 and upload_mo.xfs; two files make it use id
    // 174 and upload.xfs with a category. Hence the separate bodies for the two cases.
    const std::string oneBlog =
        PartHeader(blog, "upload", "\\My Storage\\Pictures\\a.jpg") + kJpeg + "\r\n--" + blog + "--\r\n";
    const std::string twoBlog = PartHeader(blog, "upload", "\\My Storage\\Pictures\\a.jpg") + kJpeg + "\r\n" +
                                PartHeader(blog, "upload", kKoreanPath) + kGif + "\r\n--" + blog + "--\r\n";
    return {
        {"photo upload of two files and a missing one", Make<CPhotoUploadRequest>([](CPhotoUploadRequest& r) {
             r.AddFile(u"\\My Storage\\Pictures\\a.jpg");
             // The folder has a Hangul name, which tests that the file is found and read through
             // it. The part header shows b.jpg alone, because the folders are cut off.
             r.AddFile(u"\\My Storage\\사진\\b.jpg");
             // This file is never written by the test. The call must still build and go out, with
             // an empty part at this place.
             r.AddFile(u"\\My Storage\\none.jpg");
         }),
         172,
         Upload("common/E2/Mobile/upload_photo_tool_OvPhone.asp", kPhotoUploadHost, photo, twoAndMissing)},
        {"photo upload without files still goes out", Make<CPhotoUploadRequest>([](CPhotoUploadRequest&) {}),
         172,
         Upload("common/E2/Mobile/upload_photo_tool_OvPhone.asp", kPhotoUploadHost, photo,
                "\r\n--" + photo + "--\r\n")},
        {"blog upload of one file", Make<CBlogImageUploadRequest>([](CBlogImageUploadRequest& r) {
             r.SetBlogId(u"blog1");
             r.AddFiles(Names({u"\\My Storage\\Pictures\\a.jpg"}));
         }),
         173, Upload("upload_mo.xfs?ftype=image&id=blog1", kBlogUploadHost, blog, oneBlog)},
        {"blog upload of two files", Make<CBlogImageUploadRequest>([](CBlogImageUploadRequest& r) {
             r.SetBlogId(u"blog1");
             r.AddFiles(Names({u"\\My Storage\\Pictures\\a.jpg", u"\\My Storage\\사진\\b.jpg"}));
         }),
         174, Upload("upload.xfs?id=blog1&category=ovwidget&ftype=image", kBlogUploadHost, blog, twoBlog)},
    };
}

} // namespace callwire

namespace {

using namespace callwire;

TEST_F(CallWire, ServiceCallsGoOutByteExact)
{
    CheckRows(GetServiceWireRows());
}

TEST_F(CallWire, UploadsGoOutByteExact)
{
    // The root must exist before the rows are sent and outlive CheckRows, since the requests read
    // their photos from it. It is a local variable, so its files serve this test alone.
    CTemporaryDeviceRoot root;
    root.WriteHostFile("My Storage/Pictures/a.jpg", kJpeg);
    root.WriteHostFile("My Storage/사진/b.jpg", kGif);
    CheckRows(GetUploadWireRows());
}

// Photos larger than the blocks the client writes a request in, alone and several in one call:
// what the server reads is the gathered form (Serialize, the head and the body in one buffer)
// byte for byte, and both are the multipart body written out by hand.
TEST_F(CallWire, LargeUploadsGoOutAsTheirGatheredForm)
{
    // A small generator with fixed seeds gives the same bytes in every run. The multiplication may
    // overflow, which is well defined for unsigned values. Starting from seed 1 the first step
    // gives 1103527590, and its bits 16 to 23 are the byte 0xC6. Varied content matters: with one
    // repeated byte, a block that was lost and replaced or sent twice could go unnoticed.
    const auto photo = [](std::size_t size, unsigned seed) {
        std::string bytes(size, '\0');
        for (char& byte : bytes) {
            seed = seed * 1103515245u + 12345u;
            byte = static_cast<char>(seed >> 16);
        }
        return bytes;
    };
    // Around the block boundaries: just short of one block, one byte, three blocks and a bit.
    const std::string big = photo(3 * 64 * 1024 + 17, 1);
    // 65386 bytes. In the blog body its part header adds 123, so the photo ends at offset 65509,
    // 27 bytes short of 65536. The header of the one-byte photo then lies across that offset, and
    // small pieces have to be joined correctly around it.
    const std::string nearBlock = photo(64 * 1024 - 150, 2);
    const std::string one = photo(1, 3);
    CTemporaryDeviceRoot root;
    root.WriteHostFile("My Storage/big.jpg", big);
    root.WriteHostFile("My Storage/near.jpg", nearBlock);
    root.WriteHostFile("My Storage/one.jpg", one);
    const std::string& blog = kBlogBoundary;
    // The order near, one, big is the order in which the row adds the files. PartHeader gets bare
    // names here, which gives the same header as the full paths.
    const std::string severalBlog = PartHeader(blog, "upload", "near.jpg") + nearBlock + "\r\n" +
                                    PartHeader(blog, "upload", "one.jpg") + one + "\r\n" +
                                    PartHeader(blog, "upload", "big.jpg") + big + "\r\n--" + blog + "--\r\n";
    const std::vector<WireRow> rows = {
        {"one large photo",
         Make<CPhotoUploadRequest>([](CPhotoUploadRequest& r) { r.AddFile(u"\\My Storage\\big.jpg"); }), 172,
         Upload("common/E2/Mobile/upload_photo_tool_OvPhone.asp", kPhotoUploadHost, kPhotoBoundary,
                PartHeader(kPhotoBoundary, "file", "big.jpg") + big + "\r\n--" + kPhotoBoundary + "--\r\n")},
        {"three photos in one blog call", Make<CBlogImageUploadRequest>([](CBlogImageUploadRequest& r) {
             r.SetBlogId(u"blog1");
             r.AddFiles(
                 Names({u"\\My Storage\\near.jpg", u"\\My Storage\\one.jpg", u"\\My Storage\\big.jpg"}));
         }),
         174,
         Upload("upload.xfs?id=blog1&category=ovwidget&ftype=image", kBlogUploadHost, blog, severalBlog)},
    };
    for (const WireRow& row : rows) {
        CHttpRequest message;
        // The request made here is destroyed at the end of this statement, before Serialize runs.
        // The message must therefore hold by itself whatever it needs to find and read the photos.
        ASSERT_TRUE(row.make()->Build(&message)) << row.name;
        std::vector<BYTE> gathered;
        // The returned length, not the size of the buffer, says how many bytes belong to the
        // request, so just that many are compared.
        const int length = message.Serialize(gathered);
        EXPECT_EQ(row.wire, std::string(gathered.begin(), gathered.begin() + length)) << row.name;
    }
    // make produces a new request on each call, so the rows can be sent here after they were
    // already built above. Together the two checks show that the streamed and the gathered bytes
    // agree.
    CheckRows(rows);
}

// The body counts each photo as it was when the call was built: a photo that shrinks or goes
// before it is sent fails the exchange instead of sending fewer bytes than the request announced.
TEST_F(CallWire, APhotoThatChangedAfterTheCallWasBuiltFailsTheExchange)
{
    // Each change takes the root as a parameter because every case gets a fresh one, whose place
    // on the host is not known when the table is written.
    const struct
    {
        const char* name;
        std::function<void(const CTemporaryDeviceRoot&)> change;
    } cases[] = {
        {"shrunk", [](const CTemporaryDeviceRoot& root) { root.WriteHostFile("My Storage/p.jpg", "short"); }},
        {"removed",
         [](const CTemporaryDeviceRoot& root) { std::remove(root.HostPath("My Storage/p.jpg").c_str()); }},
    };
    for (const auto& item : cases) {
        CTemporaryDeviceRoot root;
        // 102400 bytes when the call is built, against 5 after the "shrunk" case has overwritten
        // the file. A new root per case means that the removal starts from the full photo again.
        root.WriteHostFile("My Storage/p.jpg", std::string(100 * 1024, 'p'));
        CPhotoUploadRequest upload;
        upload.SetAuthToken(u"KEY-9");
        upload.AddFile(u"\\My Storage\\p.jpg");
        CHttpRequest message;
        ASSERT_TRUE(upload.Build(&message)) << item.name;
        // The change has to happen between Build, which has fixed the announced length, and
        // Execute, which sends the file. Done before Build, it would merely produce a valid
        // request for a smaller or absent photo.
        item.change(root);

        CHttpClient client;
        CHttpResponse response;
        ASSERT_TRUE(client.OpenSocket());
        // Only the client's result is checked. The server's record is not read, and m_exchanges is
        // not advanced, because no complete request is expected to arrive.
        EXPECT_FALSE(client.Execute(message, response, kPatienceMilliseconds)) << item.name;
        client.CloseSocket();
        std::vector<BYTE> gathered;
        // The gathered form follows the same rule as sending: it returns 0 rather than a buffer
        // that is shorter than its own Content-Length.
        EXPECT_EQ(0, message.Serialize(gathered)) << item.name;
    }
}

// Values from deep links, command lines or answers cannot add lines, segments or queries.
TEST_F(CallWire, OutsideValuesStayInsideTheirPathSegment)
{
    // The rows go through CheckRows like ordinary calls: such values are not refused but encoded,
    // and the id and the header order stay as they are for normal input.
    const std::vector<WireRow> rows = {
        {"hostile owner id", Make<CHomeMainRequest>([](CHomeMainRequest& r) {
             // The value tries to end the request line and append a second request. Encoded, CR
             // and LF become %0D%0A, the slash %2F and the question mark %3F, so it all remains
             // one segment in front of /main.
             r.SetOwnerId(
                 u"x/main HTTP/1.1\r\nHost: a\r\n\r\nDELETE /hmyd.svc/owner1/visitbook/year/2009/item/1?");
         }),
         106,
         Line("GET",
              "hmyd.svc/x%2Fmain%20HTTP%2F1.1%0D%0AHost%3A%20a%0D%0A%0D%0ADELETE%20%2Fhmyd.svc%2Fowner1%2F"
              "visitbook%2Fyear%2F2009%2Fitem%2F1%3F/main") +
             kType + kAuth + kAgent + "\r\n"},
        {"hostile member id", Make<CMemberMainIdRequest>([](CMemberMainIdRequest& r) {
             // The dots may stay, because ".." has a meaning only as a segment of its own. With
             // the slashes written as %2F there is no such segment, and the # becomes %23 so that
             // it cannot cut off the path.
             r.SetMemberId(u"../../login.svc/orivo#");
         }),
         169,
         Line("GET", "vidiziv.azi/mainid/..%2F..%2Flogin.svc%2Forivo%23") + kType + kAuth + kAgent + "\r\n"},
        {"hostile photo number and page", Make<CPhotoReplyListRequest>([](CPhotoReplyListRequest& r) {
             r.SetOwnerId(u"o");
             r.SetPhotoNo(u"7/../../x");
             // The page is text in this call, so it can carry separators. Encoding & as %26 and =
             // as %3D keeps it a single parameter with the odd value "1&page=9" instead of two
             // page parameters.
             r.SetPage(u"1&page=9");
         }),
         130,
         Line("GET", "hmyd.svc/o/photo/7%2F..%2F..%2Fx/reply?page=1%26page%3D9") + kType + kAuth + kAgent +
             "\r\n"},
        // The program names a package only through SetAppId's table of known ids; a hostile name is
        // put at the package's place to check that it stays in its path segment all the same.
        {"hostile package name",
         Make<CDownloadRequest>([](CDownloadRequest& r) { r.SetParam2(u"../login.svc?x"); }), 175,
         Line("GET", "down/..%2Flogin.svc%3Fx") + kAgent + kAuth + "\r\n"},
    };
    CheckRows(rows);
}

// Every call id the program uses has a row in the tables, and no row names another id; the
// program's ids are 100, 106, 107 and 110 to 177 without 153.
TEST(CallWireTable, NamesEveryCallIdOfTheProgram)
{
    // These three ids lie outside the continuous range. With the 67 from the loop the set holds 70
    // ids; a new call needs its id here as well as a row in one of the tables.
    std::set<int> expected = {100, 106, 107};
    for (int id = 110; id <= 177; ++id) {
        if (id != 153) {
            expected.insert(id);
        }
    }
    std::set<int> named;
    // Just the ids are read and make is not called, so the photos of the upload rows need not
    // exist.
    for (const auto& rows : {GetServiceWireRows(), GetUploadWireRows(), GetBlogWireRows()}) {
        for (const WireRow& row : rows) {
            // Several rows may share an id, such as the three guestbook lists with 107. The set
            // keeps one of each, so the comparison is about coverage and not about the number of
            // rows.
            named.insert(row.id);
        }
    }
    std::vector<int> missing;
    // set_difference requires sorted ranges, which the sets provide. This direction finds ids
    // without a row; the reverse one below finds ids that are in a row but not expected, such as
    // 153 or a mistyped number.
    std::set_difference(expected.begin(), expected.end(), named.begin(), named.end(),
                        std::back_inserter(missing));
    std::vector<int> unknown;
    std::set_difference(named.begin(), named.end(), expected.begin(), expected.end(),
                        std::back_inserter(unknown));
    // Comparing with an empty vector instead of testing for emptiness makes a failure print the
    // ids concerned.
    EXPECT_EQ(std::vector<int>(), missing) << "call ids without a wire row";
    EXPECT_EQ(std::vector<int>(), unknown) << "wire rows of ids the program does not use";
}

} // namespace
