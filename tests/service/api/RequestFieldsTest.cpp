// The named setters of the calls: each puts its value where the call sends it (the path or the
// body as built), and keeps the rule of its place for a missing text.
#include "platform/CString.h"
#include "service/api/AlbumListRequest.h"
#include "service/api/BlogGuestbookReplyRequest.h"
#include "service/api/BlogPostListRequest.h"
#include "service/api/BlogPostWriteRequest.h"
#include "service/api/BlogThumbnailRequest.h"
#include "service/api/DiaryReplyRequest.h"
#include "service/api/GuestbookListRequest.h"
#include "service/api/GuestbookReplyDeleteRequest.h"
#include "service/api/IeumAcceptRequest.h"
#include "service/api/IeumSendRequest.h"
#include "service/api/MemberMainIdRequest.h"
#include "service/api/PhotoReplyDeleteRequest.h"
#include "service/http/HttpRequest.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using FillRequest = std::function<std::unique_ptr<CApiRequest>()>;

// Turns a function that calls setters on one concrete request type into a FillRequest, so rows of
// different types fit in one table. Nothing is created until the row runs; then a new T is made,
// filled and handed to the caller as a CApiRequest it owns. The type must be named at the call,
// since it cannot be deduced from a lambda. The setter function is captured by value because the
// result outlives this call.
template <typename T>
FillRequest Fill(std::function<void(T&)> fill)
{
    return [fill] {
        auto request = std::make_unique<T>();
        fill(*request);
        return std::unique_ptr<CApiRequest>(std::move(request));
    };
}

// Copies the whole byte range, so a zero byte would not cut the text short.
std::string BodyOf(const CHttpRequest& message)
{
    std::vector<BYTE> body;
    message.GetPostBody(body);
    return std::string(body.begin(), body.end());
}

// Wraps a text as an XML CDATA section, the form expected for free text. Rows that leave the
// wrapper out, such as the writer id and list number of the blog guestbook reply, expect the bare
// value.
std::string CData(const std::string& text)
{
    return "<![CDATA[" + text + "]]>";
}

// One request type with its setter calls and the message they must lead to.
struct FieldRow
{
    const char* name;
    FillRequest fill;
    const char16_t* path;
    // Pieces the body holds, in this order; none for a call without a body.
    std::vector<std::string> body;
};

TEST(RequestFields, NamedSettersPutEachValueWhereTheCallSendsIt)
{
    const FieldRow rows[] = {
        {"photo comment delete: owner, folder, item, comment",
         Fill<CPhotoReplyDeleteRequest>([](CPhotoReplyDeleteRequest& r) {
             // The four values all differ, so two setters writing to each other's place would
             // change the path.
             r.SetOwnerId(u"o");
             r.SetFolderNo(u"5");
             r.SetItemNo(u"77");
             r.SetCommentNo(u"2");
         }),
         u"hmyd.svc/o/photo/folder/5/item/77/reply/2",
         {}},
        {"diary comment write: text and parent in the body, page in the query",
         Fill<CDiaryReplyRequest>([](CDiaryReplyRequest& r) {
             r.SetOwnerId(u"o");
             r.SetFolderNo(u"4");
             r.SetItemNo(u"55");
             r.SetText(u"좋아요");
             // Flag 0 makes this call a write: text and parent number go into the body, while page
             // 2 stays in the query.
             r.SetListFlag(0);
             r.SetParentNo(u"9");
             r.SetPage(2);
         }),
         u"hmyd.svc/o/mydiary/folder/4/item/55/reply?page=2",
         {"<content>" + CData("좋아요") + "</content>", "<parent_no>" + CData("9") + "</parent_no>"}},
        {"diary comment page: the list flag makes it a read",
         Fill<CDiaryReplyRequest>([](CDiaryReplyRequest& r) {
             r.SetOwnerId(u"o");
             r.SetFolderNo(u"4");
             r.SetItemNo(u"55");
             // With flag 1 the path has the same form as for the write, so the flag itself does
             // not show in it.
             r.SetListFlag(1);
             r.SetPage(3);
         }),
         u"hmyd.svc/o/mydiary/folder/4/item/55/reply?page=3",
         {}},
        {"guestbook reply delete: year, entry, reply",
         Fill<CGuestbookReplyDeleteRequest>([](CGuestbookReplyDeleteRequest& r) {
             r.SetOwnerId(u"o");
             r.SetYear(u"2009");
             r.SetEntryNo(u"17");
             r.SetReplyNo(u"3");
         }),
         u"hmyd.svc/o/visitbook/year/2009/item/17/reply/3",
         {}},
        {"album page by number",
         Fill<CAlbumListRequest>([](CAlbumListRequest& r) {
             r.SetOwnerId(u"o");
             r.SetFolderNo(u"5");
             r.SetPageNumber(2);
         }),
         u"hmyd.svc/o/photo/folder/5?page=2",
         {}},
        {"album of all folders, page 0 sent as none",
         Fill<CAlbumListRequest>([](CAlbumListRequest& r) {
             r.SetOwnerId(u"o");
             // An empty folder removes the whole folder segment and page 0 removes the query, so
             // the path ends at the photo part.
             r.SetFolderNo(u"");
             r.SetPageNumber(0);
         }),
         u"hmyd.svc/o/photo",
         {}},
        {"blog posts of a folder: menu, folder, page",
         Fill<CBlogPostListRequest>([](CBlogPostListRequest& r) {
             r.SetOwnerId(u"hana1");
             r.SetMenuNo(u"10");
             // The page is passed as text here. The page size is not set, and its parameter is
             // still sent, with an empty value.
             r.SetPage(u"1");
             r.SetFolderNo(u"7");
         }),
         u"blog.svc/hana1/board/lmenu/10/smenu/7?pageno=1&perpage=",
         {}},
        {"blog thumbnails: page 0 sent empty",
         Fill<CBlogThumbnailRequest>([](CBlogThumbnailRequest& r) {
             r.SetOwnerId(u"hana1");
             r.SetMenuNo(u"10");
             // Page 0 becomes an empty value but the parameter name stays, unlike the album call,
             // which drops the parameter altogether.
             r.SetPageNumber(0);
             r.SetPerPage(u"15");
             r.SetShowAll(u"y");
         }),
         u"blog.svc/hana1/board/thumbnail?lmenuno=10&pageno=&perpage=15&showall=y",
         {}},
        {"blog guestbook reply: guestbook and entry in the path, the rest in the body",
         Fill<CBlogGuestbookReplyRequest>([](CBlogGuestbookReplyRequest& r) {
             r.SetOwnerId(u"hana1");
             // The writer goes into the body; the id in the path is the owner's.
             r.SetWriterId(u"me2");
             r.SetListNo(u"5");
             r.SetSecretYn(u"1");
             r.SetText(u"고마워요");
             // Becomes the path segment before the entry number, giving 2009 and then 31.
             r.SetGuestbookNo(u"2009");
             r.SetEntryNo(u"31");
         }),
         u"blog.svc/hana1/visitbook/2009/31/reply",
         {"<VisitbookWriterId>me2</VisitbookWriterId><ListNo>5</ListNo>",
          "<Content>" + CData("고마워요") + "</Content><SecretYn>1</SecretYn>"}},
        {"blog post write: the blog id in the path, the default comment rights",
         Fill<CBlogPostWriteRequest>([](CBlogPostWriteRequest& r) {
             r.SetBlogId(u"hana1");
             // Menu and folder travel in the body for a write, whereas the post list above has
             // them in the path.
             r.SetMenuNo(u"10");
             r.SetFolderNo(u"7");
             r.SetTitle(u"바다");
             r.SetContent(u"파도");
             // A null here selects the default, which the body shows as 4.
             r.SetCommentAuth(nullptr);
             r.SetOpenScope(u"1");
         }),
         u"blog.svc/hana1/board",
         {"<LmenuSeq>" + CData("10") + "</LmenuSeq><SmenuSeq>" + CData("7") + "</SmenuSeq><Title>" +
              CData("바다") + "</Title><Content>" + CData("파도") + "</Content>",
          "<CommentAuth>" + CData("4") + "</CommentAuth>", "<Bopen>" + CData("1") + "</Bopen>"}},
        {"friend request: the member asked in the path, names and message in the body",
         Fill<CIeumSendRequest>([](CIeumSendRequest& r) {
             r.SetMyMemberId(u"me");
             r.SetOtherMemberId(u"f7");
             // Change 0 gives the req segment in the path. The accept row below passes 1 and gets
             // the change segment instead.
             r.SetChange(0);
             r.SetRelationTo(u"친구");
             r.SetRelationFrom(u"벗");
             r.SetMessage(u"hi");
         }),
         u"vidiziv.azi/ieum/req/f7",
         {"<relation_to>" + CData("친구") + "</relation_to><relation_from>" + CData("벗") +
          "</relation_from><content>" + CData("hi") + "</content>"}},
        {"accepting a change of names",
         Fill<CIeumAcceptRequest>([](CIeumAcceptRequest& r) {
             r.SetMyMemberId(u"me");
             r.SetOtherMemberId(u"f7");
             r.SetChange(1);
         }),
         u"vidiziv.azi/ieum/change/f7/accept",
         {}},
        {"another member's main id",
         Fill<CMemberMainIdRequest>([](CMemberMainIdRequest& r) { r.SetMemberId(u"friend7"); }),
         u"vidiziv.azi/mainid/friend7",
         {}},
    };
    for (const FieldRow& row : rows) {
        SCOPED_TRACE(row.name);
        CHttpRequest message;
        // The filled request is a temporary that is gone after this statement, so the checks below
        // work on the message alone. A failed build ends the test at this row, and the trace names
        // it.
        ASSERT_TRUE(row.fill()->Build(&message));
        EXPECT_EQ(CString(row.path), message.GetPathAndQuery());
        const std::string body = BodyOf(message);
        // Each search starts where the previous piece ended, so pieces must appear in the listed
        // order without overlapping, though other text may lie between them. A piece of 20 bytes
        // found at 100 makes the next search start at 120. A row without pieces skips the loop,
        // and just its path is compared.
        std::size_t from = 0;
        for (const std::string& piece : row.body) {
            const std::size_t at = body.find(piece, from);
            // Must stop here on a miss: adding a length to npos would wrap round to a small offset
            // and the next search would start at a meaningless place.
            ASSERT_NE(std::string::npos, at) << piece << "\n in " << body;
            from = at + piece.size();
        }
    }
}

// Like FieldRow but without body pieces, since the rule for a missing text can be read from the
// path.
struct MissingTextRow
{
    const char* name;
    FillRequest fill;
    const char16_t* path;
};

// A null text after a value: the places that keep their value keep it, the others send none.
TEST(RequestFields, NamedSettersKeepTheirPlacesRuleForAMissingText)
{
    const MissingTextRow rows[] = {
        {"the year is kept", Fill<CGuestbookListRequest>([](CGuestbookListRequest& r) {
             r.SetOwnerId(u"o");
             // A real value is set first in these rows; without it, keeping the old value and
             // clearing it could not be told apart.
             r.SetYear(u"2009");
             r.SetYear(nullptr);
         }),
         u"hmyd.svc/o/visitbook/year/2009"},
        {"the owner is kept, the folder emptied", Fill<CAlbumListRequest>([](CAlbumListRequest& r) {
             r.SetOwnerId(u"o");
             // Two rules in one call: the null owner is ignored and o stays, while the null folder
             // below clears the 5 and leaves the path for all folders.
             r.SetOwnerId(nullptr);
             r.SetFolderNo(u"5");
             r.SetFolderNo(nullptr);
         }),
         u"hmyd.svc/o/photo"},
        {"the member id is kept", Fill<CMemberMainIdRequest>([](CMemberMainIdRequest& r) {
             r.SetMemberId(u"friend7");
             // Ignored as well, so the path still ends in friend7.
             r.SetMemberId(nullptr);
         }),
         u"vidiziv.azi/mainid/friend7"},
        {"the menu is emptied", Fill<CBlogThumbnailRequest>([](CBlogThumbnailRequest& r) {
             r.SetOwnerId(u"hana1");
             r.SetMenuNo(u"10");
             // Clears the 10 but leaves the parameter name in the query. The page behaves the same
             // way, and both then look like the page size and show-all values, which were not set
             // at all.
             r.SetMenuNo(nullptr);
             r.SetPage(u"2");
             r.SetPage(nullptr);
         }),
         u"blog.svc/hana1/board/thumbnail?lmenuno=&pageno=&perpage=&showall="},
    };
    for (const MissingTextRow& row : rows) {
        SCOPED_TRACE(row.name);
        CHttpRequest message;
        ASSERT_TRUE(row.fill()->Build(&message));
        // The path is compared as a whole, so a value that was wrongly kept or dropped shows up
        // wherever it stands.
        EXPECT_EQ(CString(row.path), message.GetPathAndQuery());
    }
}

} // namespace
