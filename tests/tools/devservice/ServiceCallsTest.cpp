// Every call of the program, built by its own request class, sent by its own client and read by
// its own parser, gets an answer from the stand-in that fills its record.
#include "DevServiceFixture.h"
#include "PictureMaker.h"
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

#include "service/api/AlbumFolderListRequest.h"
#include "service/api/AlbumListRequest.h"
#include "service/api/BlogCommentDeleteRequest.h"
#include "service/api/BlogCommentListRequest.h"
#include "service/api/BlogCommentWriteRequest.h"
#include "service/api/BlogFolderListRequest.h"
#include "service/api/BlogGuestbookDeleteRequest.h"
#include "service/api/BlogGuestbookListRequest.h"
#include "service/api/BlogGuestbookReplyDeleteRequest.h"
#include "service/api/BlogGuestbookReplyRequest.h"
#include "service/api/BlogGuestbookWriteRequest.h"
#include "service/api/BlogImageUploadRequest.h"
#include "service/api/BlogMainRequest.h"
#include "service/api/BlogMenuListRequest.h"
#include "service/api/BlogPostDeleteRequest.h"
#include "service/api/BlogPostListRequest.h"
#include "service/api/BlogPostRequest.h"
#include "service/api/BlogPostWriteRequest.h"
#include "service/api/BlogProfileRequest.h"
#include "service/api/BlogThumbnailRequest.h"
#include "service/api/BoardAuthRequest.h"
#include "service/api/CaptchaRequest.h"
#include "service/api/DiaryDeleteRequest.h"
#include "service/api/DiaryReplyDeleteRequest.h"
#include "service/api/DownloadRequest.h"
#include "service/api/GuestbookDeleteRequest.h"
#include "service/api/GuestbookListRequest.h"
#include "service/api/GuestbookReplyDeleteRequest.h"
#include "service/api/GuestbookReplyWriteRequest.h"
#include "service/api/GuestbookWriteRequest.h"
#include "service/api/HomeMainRequest.h"
#include "service/api/IeumAcceptRequest.h"
#include "service/api/IeumRejectRequest.h"
#include "service/api/IeumSendRequest.h"
#include "service/api/IeumUpdateListRequest.h"
#include "service/api/IntroRequest.h"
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

#include <functional>
#include <set>

namespace {

// The account that most cases log in with. Its address is also an expected value: case 170
// compares the answer's text1 with it, so changing the account means changing that check as well
// as the member, home and blog ids written out in the cases.
constexpr char16_t kMinji[] = u"minji@orivo.test";
constexpr char16_t kMinjiPassword[] = u"minji1234";
// The guestbook year for members' homes, and also the guestbook number of the blogs: the blog
// cases hand the same text to SetGuestbookNo. The diary dates spell out 2024 separately, so a
// change here doesn't move them.
constexpr char16_t kYear[] = u"2024";
// The path as the program on the phone spells it, with backslashes and a leading root. SetUp
// writes the same file through the host's spelling, "My Storage/My Pictures/photo1.jpg". The two
// have to name the same place, or the upload has no file to read.
constexpr char16_t kPhotoPath[] = u"\\My Storage\\My Pictures\\photo1.jpg";
constexpr char16_t kOtherPhotoPath[] = u"\\My Storage\\My Pictures\\photo2.jpg";

// One row of the call table. The concrete request type is hidden behind the two functions, so the
// loop in the test can treat all calls alike. Build rows with Case<T>, which ties both functions
// to the same T.
struct CallCase
{
    // The call id that the finished request must report about itself. Several classes serve more
    // than one id, depending on which arguments were set, so this also checks that the filling
    // chose the intended call.
    int id;
    const char* name;
    // Creates and fills the request when the row's turn comes, not when the table is built.
    // Anything the filling writes to the service first therefore happens after all earlier rows
    // have been sent.
    std::function<std::unique_ptr<CApiRequest>()> make;
    // Looks at the record after the exchange. It is empty for calls where the id and the status,
    // which the loop compares for each row, are all there is to check.
    std::function<void(CApiRequest&)> check;
    // The HTTP status the answer must carry. Case 177 is the one that sets another value, 202.
    int status = 200;
};

// Wraps typed lambdas into an untyped CallCase. T has to be named by the caller, as in
// Case<CLoginRequest>(...), because it can't be deduced from a lambda passed where a std::function
// is expected.
template <typename T>
CallCase Case(int id, const char* name, const CString& key, std::function<void(T&)> fill,
              std::function<void(T&)> check, int status = 200)
{
    // Key and functions are captured by value because they run long after this function has
    // returned, and some rows pass a temporary CString as the key. A captured reference would
    // dangle by then.
    return CallCase{id, name,
                    [key, fill] {
                        auto request = std::make_unique<T>();
                        // The key is set before the filling runs, so the row's own lambda deals
                        // with the call's arguments alone. Rows choose who is calling through the
                        // key parameter.
                        request->SetAuthToken(key.GetString());
                        fill(*request);
                        return std::unique_ptr<CApiRequest>(std::move(request));
                    },
                    [check](CApiRequest& request) { check(static_cast<T&>(request)); }, status};
}

// Adds to the device fixture a logged-in member, two pictures on the phone and helpers that create
// something on the service. The delete cases use these helpers to remove their own fresh item
// instead of one from the sample data that another case may read.
class ServiceCallsThreads : public CDevServiceFixture
{
protected:
    void SetUp() override
    {
        // The base part comes first, since the login and the device files below both go through
        // what the base class provides.
        CDevServiceFixture::SetUp();
        m_key = Login(kMinji, kMinjiPassword);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so a failed login shows up
        // once here and not again in each of the calls.
        ASSERT_FALSE(m_key.IsEmpty());
        const std::string picture = devservice::MakePictureJpeg("upload test", 64, 48);
        m_device.WriteHostFile("My Storage/My Pictures/photo1.jpg", picture);
        // The second picture differs from the first in text and in shape, 48 by 64 against 64 by
        // 48, so the upload of two files in case 174 really sends two different pictures.
        m_device.WriteHostFile("My Storage/My Pictures/photo2.jpg",
                               devservice::MakePictureJpeg("second", 48, 64));
    }

    // Like the make function of a CallCase, but it keeps the concrete type so that a helper can
    // read the record after sending. It doesn't send anything: the caller sets the arguments and
    // calls Send.
    template <typename T>
    std::unique_ptr<T> Prepare(const CString& key)
    {
        auto request = std::make_unique<T>();
        request->SetAuthToken(key.GetString());
        return request;
    }

    // The newest entry of minji's guestbook of the year, written by minji.
    CString WriteGuestbookEntry(const WCHAR* text)
    {
        // The entry is written, then found again through the guestbook list, because callers need
        // its item_seq and take it from the list's record. EXPECT is used here and in the other
        // helpers that return a value, since ASSERT compiles only in functions returning void.
        auto write = Prepare<CGuestbookWriteRequest>(m_key);
        write->SetOwnerId(u"minji");
        write->SetYear(kYear);
        write->SetText(text);
        EXPECT_TRUE(Send(*write));
        auto list = Prepare<CGuestbookListRequest>(m_key);
        list->SetOwnerId(u"minji");
        list->SetYear(kYear);
        // Keeps entries of other writers off the page. With the filter, place 0 is minji's latest
        // entry as long as the list comes newest first, which the return below relies on.
        list->SetWriterFilter(u"minji");
        list->SetPage(1);
        EXPECT_TRUE(Send(*list));
        // An empty list gives an empty string instead of a read past the end. The failure then
        // shows in the call that uses the number.
        return list->GetList().entries.GetSize() > 0 ? list->GetList().entries[0].item_seq : CString();
    }

    // Uploads the first test picture and returns the name the service gave the attachment
    // (attachnm), which isn't the file's own name. A photo is posted in two steps: this name, from
    // the upload's answer, is what the post refers to.
    CString UploadPhoto()
    {
        auto upload = Prepare<CPhotoUploadRequest>(m_key);
        upload->AddFile(kPhotoPath);
        EXPECT_TRUE(Send(*upload));
        return upload->GetUpload().attachments.GetSize() > 0 ? upload->GetUpload().attachments[0].attachnm
                                                             : CString();
    }

    // Posts a new photo to folder 2 of minji's album and returns its item number. Case 129 deletes
    // it with the same owner and folder, so the three values have to stay in step.
    int PostPhoto()
    {
        auto post = Prepare<CPhotoPostRequest>(m_key);
        post->SetOwnerId(u"minji");
        post->SetFolderNo(u"2");
        post->SetTitle(u"새 사진");
        post->SetDescription(u"방금 올린 사진");
        // The upload is a complete exchange of its own, made while the post is still being filled.
        // The post goes out afterwards, when the attachment it names already exists.
        post->SetAttachName(UploadPhoto().GetString());
        post->SetAttachSize(u"1000");
        post->SetOpenScope(u"1");
        EXPECT_TRUE(Send(*post));
        return post->GetPost().item_seq;
    }

    // Writes an entry to folder 1 of minji's diary and returns its number as text. Case 118 reads
    // the entry back and compares text and date, so both are expected values there, and cases 118
    // and 119 name the same folder.
    CString WriteDiaryEntry()
    {
        auto write = Prepare<CDiaryWriteRequest>(m_key);
        write->SetOwnerId(u"minji");
        write->SetFolderNo(u"1");
        write->SetText(u"오늘의 일기");
        // Year, month and day go out as separate texts without padding. Case 118 expects them back
        // as one date with two-digit months: "2024", "3", "15" becomes "2024-03-15".
        write->SetDate(u"2024", u"3", u"15");
        write->SetOpenScope(1);
        EXPECT_TRUE(Send(*write));
        return write->GetWriteResult().diary_seq;
    }

    // Writes a post to minji's own blog, aminji, and returns response_no, which callers use as the
    // post's number. Writing there leaves the posts of ajunho alone, whose exact numbers cases 136
    // and 137 expect.
    int WriteBlogPost()
    {
        auto write = Prepare<CBlogPostWriteRequest>(m_key);
        write->SetBlogId(u"aminji");
        write->SetMenuNo(u"3");
        write->SetFolderNo(u"31");
        write->SetTitle(u"새 글");
        write->SetContent(u"본문입니다.");
        write->SetCommentAuth(nullptr);
        EXPECT_TRUE(Send(*write));
        return write->GetWriteResult().response_no;
    }

    // Comments on a post of the blog aminji and returns the comment's number. The blog is fixed
    // here, so `post` has to be a number that WriteBlogPost returned, not one from ajunho.
    int WriteBlogComment(int post)
    {
        auto write = Prepare<CBlogCommentWriteRequest>(m_key);
        write->SetOwnerId(u"aminji");
        write->SetSecretYn(u"0");
        write->SetText(u"댓글입니다.");
        write->SetPostNo(Number(post).GetString());
        EXPECT_TRUE(Send(*write));
        return write->GetWriteResult().response_no;
    }

    // Leaves an entry by minji in the guestbook of junho's blog and returns its number. It adds to
    // the very guestbook whose total case 147 expects to be exactly 6, so it may run only after
    // that case.
    int WriteBlogGuestbookEntry()
    {
        auto write = Prepare<CBlogGuestbookWriteRequest>(m_key);
        write->SetOwnerId(u"ajunho");
        write->SetGuestbookNo(kYear);
        write->SetText(u"놀러 왔어요!");
        write->SetSecretYn(u"n");
        EXPECT_TRUE(Send(*write));
        return write->GetWriteResult().response_no;
    }

    // Minji's key from SetUp, used by the helpers. The table passes a copy of it to most rows;
    // rows acting for another member pass that member's key, while the helpers go on writing as
    // minji.
    CString m_key;
};

// Runs the table from top to bottom against one running service. Each row is built, sent, compared
// by id and status and then checked by its own function, and the ids seen are compared with the
// full call table at the end. The rows share the service's data, so their order is part of the
// test.
TEST_F(ServiceCallsThreads, EveryCallIsAnsweredIntoItsRecord)
{
    const CString key = m_key;
    // Some calls make sense only from the other side: sora turns down a friend request (158),
    // junho answers in his own blog's guestbook (150), and hyunwoo turns down minji's change of
    // names (160) and solves a captcha (177).
    const CString sora = Login(u"sora@orivo.test", u"sora1234");
    const CString seoyeon = Login(u"seoyeon@orivo.test", u"seoyeon1234");
    const CString junho = Login(u"junho@orivo.test", u"junho1234");
    const CString hyunwoo = Login(u"hyunwoo@orivo.test", u"hyunwoo1234");
    ASSERT_FALSE(sora.IsEmpty() || seoyeon.IsEmpty() || junho.IsEmpty() || hyunwoo.IsEmpty());

    // Before moving or adding a row, look at what it writes. Exact counts are read before the rows
    // that change them: the album's 20 photos (124) before the first post (126), the blog
    // guestbook's 6 entries (147) before the next one (148). Others need an earlier row: 160
    // answers the request sent by 156, and 161 counts the friend accepted in 157.
    const std::vector<CallCase> cases = {
        Case<CLoginRequest>(
            100, "login", CString(), [](CLoginRequest& r) { r.SetCredentials(kMinji, kMinjiPassword); },
            [](CLoginRequest& r) {
                EXPECT_FALSE(r.GetTokens().auth_orivo.IsEmpty());
                EXPECT_EQ(CString(u"minji"), r.GetTokens().cmn_orivo);
                EXPECT_EQ(CString(u"김민지"), r.GetLogin().name);
                EXPECT_EQ(100001, r.GetLogin().cmn);
            }),
        Case<CHomeMainRequest>(
            106, "home page", key, [](CHomeMainRequest& r) { r.SetOwnerId(u"minji"); },
            [](CHomeMainRequest& r) {
                EXPECT_EQ(CString(u"김민지"), r.GetMain().ma_name);
                EXPECT_GT(r.GetMain().stories.GetSize(), 0);
                // The count sent by the service is held against the number of rows the parser
                // kept, so a row lost in reading shows up even though the sample data's size isn't
                // written here. The same comparison returns in many of the list cases.
                EXPECT_EQ(r.GetMain().photo_story_cnt, r.GetMain().stories.GetSize());
                EXPECT_EQ(r.GetMain().update_news_cnt, r.GetMain().news.GetSize());
            }),
        Case<CGuestbookListRequest>(
            107, "guestbook page", key,
            [](CGuestbookListRequest& r) {
                r.SetOwnerId(u"minji");
                r.SetYear(kYear);
                r.SetWithReply(1);
                r.SetPage(1);
            },
            [](CGuestbookListRequest& r) {
                EXPECT_GT(r.GetList().entries.GetSize(), 0);
                EXPECT_EQ(r.GetList().p_vi_num, r.GetList().entries.GetSize());
                // Replies are added up over the whole page because an entry may have none. It is
                // enough that some reply was read into its entry.
                int replies = 0;
                for (int i = 0; i < r.GetList().entries.GetSize(); ++i) {
                    EXPECT_FALSE(r.GetList().entries[i].content.IsEmpty());
                    replies += r.GetList().entries[i].replies.GetSize();
                }
                EXPECT_GT(replies, 0);
            }),
        Case<CGuestbookWriteRequest>(
            110, "guestbook write", key,
            [](CGuestbookWriteRequest& r) {
                r.SetOwnerId(u"minji");
                r.SetYear(kYear);
                r.SetText(u"안녕!");
            },
            [](CGuestbookWriteRequest& r) { EXPECT_GT(r.GetWritten().list_no, 0); }),
        Case<CGuestbookDeleteRequest>(
            111, "guestbook delete", key,
            [this](CGuestbookDeleteRequest& r) {
                r.SetOwnerId(u"minji");
                r.SetYear(kYear);
                // The text comes from a temporary CString that lives until the end of this
                // statement. The number belongs to an entry written just now, so the sample
                // entries that other cases read stay in place.
                r.SetEntryNo(WriteGuestbookEntry(u"지울 글").GetString());
            },
            [](CGuestbookDeleteRequest&) {}),
        Case<CGuestbookReplyDeleteRequest>(
            112, "guestbook reply delete", key,
            [this](CGuestbookReplyDeleteRequest& r) {
                // Three exchanges come before the delete: write an entry, reply to it, and list
                // the guestbook to learn the reply's number. The list is asked for with replies,
                // which WriteGuestbookEntry leaves out because it needs the entry alone.
                const CString item = WriteGuestbookEntry(u"답글 달 글");
                auto reply = Prepare<CGuestbookReplyWriteRequest>(m_key);
                reply->SetOwnerId(u"minji");
                reply->SetYear(kYear);
                reply->SetEntryNo(item.GetString());
                reply->SetText(u"지울 답글");
                EXPECT_TRUE(Send(*reply));
                auto list = Prepare<CGuestbookListRequest>(m_key);
                list->SetOwnerId(u"minji");
                list->SetYear(kYear);
                list->SetWithReply(1);
                list->SetWriterFilter(u"minji");
                list->SetPage(1);
                EXPECT_TRUE(Send(*list));
                // These checks guard the indexing below. A failing ASSERT leaves this lambda only,
                // not the test: the failure is recorded, and the loop still sends the request
                // without its arguments.
                ASSERT_GT(list->GetList().entries.GetSize(), 0);
                ASSERT_GT(list->GetList().entries[0].replies.GetSize(), 0);
                r.SetOwnerId(u"minji");
                r.SetYear(kYear);
                r.SetEntryNo(item.GetString());
                // Place 0 is the entry written above, by the writer filter and the newest-first
                // order, and its one reply is the one just sent. Both numbers are needed to name
                // the reply.
                r.SetReplyNo(list->GetList().entries[0].replies[0].reply_item_seq.GetString());
            },
            [](CGuestbookReplyDeleteRequest&) {}),
        Case<CGuestbookReplyWriteRequest>(
            113, "guestbook reply", key,
            [this](CGuestbookReplyWriteRequest& r) {
                r.SetOwnerId(u"minji");
                r.SetYear(kYear);
                r.SetEntryNo(WriteGuestbookEntry(u"답글 받을 글").GetString());
                r.SetText(u"답글");
            },
            [](CGuestbookReplyWriteRequest&) {}),
        Case<CDiaryFolderListRequest>(
            114, "diary folders", key, [](CDiaryFolderListRequest& r) { r.SetOwnerId(u"minji"); },
            [](CDiaryFolderListRequest& r) {
                EXPECT_EQ(3, r.GetFolders().folders.GetSize());
                EXPECT_EQ(r.GetFolders().folder_cnt, r.GetFolders().folders.GetSize());
                // The third folder is the secret one, and it must be listed for the owner too. The
                // check goes by place, so it depends on the order in which the sample folders are
                // sent.
                EXPECT_EQ(1, r.GetFolders().folders[2].secret_folder);
            }),
        Case<CDiaryListRequest>(
            115, "diary page", key, [](CDiaryListRequest& r) { r.SetOwnerId(u"minji"); },
            [](CDiaryListRequest& r) {
                EXPECT_EQ(r.GetList().now_cnt, r.GetList().entries.GetSize());
                EXPECT_GT(r.GetList().entries.GetSize(), 0);
            }),
        Case<CDiaryListRequest>(
            116, "diary folder page", key,
            [](CDiaryListRequest& r) {
                r.SetOwnerId(u"minji");
                // Naming a folder turns the same class from call 115 into call 116. The check then
                // looks at the first row to see that the service really narrowed the list.
                r.SetFolder(u"2");
            },
            [](CDiaryListRequest& r) {
                ASSERT_GT(r.GetList().entries.GetSize(), 0);
                EXPECT_EQ(2, r.GetList().entries[0].diary_folder_no);
            }),
        Case<CDiaryWriteRequest>(
            117, "diary write", key,
            [](CDiaryWriteRequest& r) {
                r.SetOwnerId(u"minji");
                r.SetFolderNo(u"1");
                r.SetText(u"일기");
                r.SetDate(u"2024", u"3", u"15");
            },
            [](CDiaryWriteRequest& r) { EXPECT_FALSE(r.GetWriteResult().diary_seq.IsEmpty()); }),
        Case<CDiaryItemRequest>(
            118, "diary entry", key,
            [this](CDiaryItemRequest& r) {
                r.SetOwnerId(u"minji");
                r.SetFolderNo(u"1");
                r.SetItemNo(WriteDiaryEntry().GetString());
            },
            [](CDiaryItemRequest& r) {
                EXPECT_EQ(CString(u"오늘의 일기"), r.GetEntry().diary_message);
                EXPECT_EQ(CString(u"2024-03-15"), r.GetEntry().diary_date);
            }),
        Case<CDiaryDeleteRequest>(
            119, "diary delete", key,
            [this](CDiaryDeleteRequest& r) {
                r.SetOwnerId(u"minji");
                r.SetFolderNo(u"1");
                r.SetItemNo(WriteDiaryEntry().GetString());
            },
            [](CDiaryDeleteRequest&) {}),
        Case<CDiaryReplyRequest>(
            120, "diary comments", key,
            [](CDiaryReplyRequest& r) {
                // The newest entry of the sample diary has a comment.
                r.SetOwnerId(u"minji");
                r.SetFolderNo(u"1");
                r.SetItemNo(u"12");
                // CDiaryReplyRequest both lists and writes comments. With the list flag it is call
                // 120; with a text instead, as in the next case, it is call 121.
                r.SetListFlag(1);
            },
            [](CDiaryReplyRequest& r) { EXPECT_GT(r.GetList().comments.GetSize(), 0); }),
        Case<CDiaryReplyRequest>(
            121, "diary comment write", key,
            [](CDiaryReplyRequest& r) {
                r.SetOwnerId(u"minji");
                r.SetFolderNo(u"1");
                r.SetItemNo(u"12");
                r.SetText(u"나도 한마디");
            },
            [](CDiaryReplyRequest& r) {
                const auto& comments = r.GetList().comments;
                ASSERT_GT(comments.GetSize(), 0);
                // The answer to a write is the entry's comment list with the new comment at its
                // end, so the last place is compared. With n comments that is index n - 1, which
                // is why an empty list has to be ruled out first.
                EXPECT_EQ(CString(u"나도 한마디"), comments[comments.GetSize() - 1].diary_reply_message);
            }),
        Case<CDiaryReplyDeleteRequest>(
            122, "diary comment delete", key,
            [this](CDiaryReplyDeleteRequest& r) {
                auto write = Prepare<CDiaryReplyRequest>(m_key);
                write->SetOwnerId(u"minji");
                write->SetFolderNo(u"1");
                write->SetItemNo(u"12");
                write->SetText(u"지울 댓글");
                EXPECT_TRUE(Send(*write));
                const auto& comments = write->GetList().comments;
                ASSERT_GT(comments.GetSize(), 0);
                r.SetOwnerId(u"minji");
                r.SetFolderNo(u"1");
                r.SetItemNo(u"12");
                // The write's own answer already lists the comments, so no separate list call is
                // needed: the last one is the comment just written, and its number is what gets
                // deleted.
                r.SetCommentNo(comments[comments.GetSize() - 1].diary_reply_seq.GetString());
            },
            [](CDiaryReplyDeleteRequest&) {}),
        Case<CAlbumFolderListRequest>(
            123, "album folders", key, [](CAlbumFolderListRequest& r) { r.SetOwnerId(u"minji"); },
            [](CAlbumFolderListRequest& r) {
                EXPECT_EQ(3, r.GetFolders().folders.GetSize());
                EXPECT_EQ(CString(u"1"), r.GetFolders().tot_view);
            }),
        Case<CAlbumListRequest>(
            124, "album page", key, [](CAlbumListRequest& r) { r.SetOwnerId(u"minji"); },
            [](CAlbumListRequest& r) {
                EXPECT_EQ(15, r.GetList().photos.GetSize()); // fifteen photos a page
                // The total covers the whole album, not the page: 15 of the 20 photos are here and
                // 5 are left for the next page. Cases 126 and 129 post new photos, so this has to
                // be read before them.
                EXPECT_EQ(20, r.GetList().tot_num);
                EXPECT_GT(r.GetList().groups.GetSize(), 0);
            }),
        Case<CAlbumListRequest>(
            125, "album folder page", key,
            [](CAlbumListRequest& r) {
                r.SetOwnerId(u"minji");
                r.SetFolderNo(u"3");
            },
            [](CAlbumListRequest& r) {
                // Folder 3 fits on one page. The photos posted by this test go to folder 2, so
                // this number doesn't depend on them.
                EXPECT_EQ(5, r.GetList().photos.GetSize());
                EXPECT_EQ(CString(u"맛집"), r.GetList().bo_title);
            }),
        Case<CPhotoPostRequest>(
            126, "photo post", key,
            [this](CPhotoPostRequest& r) {
                r.SetOwnerId(u"minji");
                r.SetFolderNo(u"2");
                r.SetTitle(u"올린 사진");
                // The upload runs while this request is being filled, and the name it returns ties
                // the post to the stored picture.
                r.SetAttachName(UploadPhoto().GetString());
                r.SetOpenScope(u"1");
            },
            [](CPhotoPostRequest& r) { EXPECT_GT(r.GetPost().item_seq, 0); }),
        Case<CPhotoItemRequest>(
            127, "photo in its folder", key,
            [](CPhotoItemRequest& r) {
                r.SetOwnerId(u"minji");
                r.SetFolderNo(u"1");
                r.SetItemNo(u"1");
            },
            [](CPhotoItemRequest& r) {
                EXPECT_EQ(CString(u"성산일출봉의 아침"), r.GetPhoto().bo_title);
                EXPECT_EQ(CString(u"김민지"), r.GetPhoto().w_name);
                EXPECT_GT(r.GetPhoto().comments.GetSize(), 0);
            }),
        Case<CPhotoItemRequest>(
            128, "photo of the album", key,
            [](CPhotoItemRequest& r) {
                r.SetOwnerId(u"minji");
                // Without a folder number the class makes call 128, the photo within the whole
                // album; case 127 sets folder 1 and makes call 127.
                r.SetItemNo(u"9");
            },
            [](CPhotoItemRequest& r) {
                EXPECT_FALSE(r.GetPhoto().img_url.IsEmpty());
                EXPECT_GT(r.GetPhoto().comments.GetSize(), 0);
            }),
        Case<CPhotoDeleteRequest>(
            129, "photo delete", key,
            [this](CPhotoDeleteRequest& r) {
                r.SetOwnerId(u"minji");
                r.SetFolderNo(u"2");
                // The item number comes back as an int and the setter takes text, hence the
                // conversion. PostPhoto uploads and posts first, so this row makes three exchanges
                // in all.
                r.SetItemNo(Number(PostPhoto()).GetString());
            },
            [](CPhotoDeleteRequest&) {}),
        Case<CPhotoReplyListRequest>(
            130, "photo comments", key,
            [](CPhotoReplyListRequest& r) {
                r.SetOwnerId(u"minji");
                r.SetPhotoNo(u"9");
            },
            [](CPhotoReplyListRequest& r) {
                EXPECT_GT(r.GetList().comments.GetSize(), 0);
                EXPECT_EQ(r.GetList().p_coms, r.GetList().comments.GetSize());
            }),
        Case<CPhotoReplyWriteRequest>(
            131, "photo comment", key,
            [](CPhotoReplyWriteRequest& r) {
                r.SetOwnerId(u"minji");
                r.SetFolderNo(u"1");
                r.SetItemNo(u"1");
                r.SetText(u"멋진 사진!");
            },
            [](CPhotoReplyWriteRequest&) {}),
        Case<CPhotoReplyDeleteRequest>(
            132, "photo comment delete", key,
            [this](CPhotoReplyDeleteRequest& r) {
                // No comment is written first: the number is taken from the comments photo 9
                // already has. One of them is gone afterwards, so cases 128 and 130, which expect
                // comments on that photo, have to run earlier.
                auto list = Prepare<CPhotoReplyListRequest>(m_key);
                list->SetOwnerId(u"minji");
                list->SetPhotoNo(u"9");
                EXPECT_TRUE(Send(*list));
                ASSERT_GT(list->GetList().comments.GetSize(), 0);
                r.SetOwnerId(u"minji");
                r.SetFolderNo(u"2");
                r.SetItemNo(u"9");
                r.SetCommentNo(list->GetList().comments[0].com_no.GetString());
            },
            [](CPhotoReplyDeleteRequest&) {}),
        Case<CBoardAuthRequest>(
            133, "post access", key,
            [](CBoardAuthRequest& r) {
                r.SetOwnerId(u"minji");
                r.SetBoardType(u"2");
                r.SetItemNo(u"15");
            },
            [](CBoardAuthRequest& r) {
                EXPECT_EQ(CString(u"0"), r.GetAuth().auth);
                // The board number repeats the type that was asked for, "2", which shows that the
                // answer belongs to this question. Both values stay text in the record.
                EXPECT_EQ(CString(u"2"), r.GetAuth().board_no);
            }),
        Case<CBlogMainRequest>(
            134, "blog main", key, [](CBlogMainRequest& r) { r.SetOwnerId(u"ajunho"); },
            [](CBlogMainRequest& r) {
                EXPECT_EQ(CString(u"준호의 사진 일기"), r.GetMain().yard_title);
                // A blog and its owner have different ids: the blog is asked for as "ajunho", and
                // the answer names the member "junho". Cases 162 and 169 go the other way, from
                // the member to "ajunho".
                EXPECT_EQ(CString(u"junho"), r.GetMain().hmyd_id);
                EXPECT_GT(r.GetMain().recent_images.GetSize(), 0);
                EXPECT_GT(r.GetMain().recent_posts.GetSize(), 0);
                EXPECT_GT(r.GetMain().recent_comments.GetSize(), 0);
                EXPECT_EQ(5, r.GetMain().menus.GetSize());
            }),
        Case<CBlogProfileRequest>(
            135, "blog profile", key, [](CBlogProfileRequest& r) { r.SetOwnerId(u"ajunho"); },
            [](CBlogProfileRequest& r) {
                EXPECT_EQ(CString(u"이준호"), r.GetProfile().name);
                EXPECT_FALSE(r.GetProfile().intro.IsEmpty());
            }),
        Case<CBlogPostListRequest>(
            136, "blog menu posts", key,
            [](CBlogPostListRequest& r) {
                r.SetOwnerId(u"ajunho");
                r.SetMenuNo(u"3");
                r.SetPage(u"1");
            },
            [](CBlogPostListRequest& r) {
                EXPECT_EQ(6, r.GetPosts().posts.GetSize());
                EXPECT_EQ(CString(u"일상 이야기"), r.GetPosts().posts[0].lmenu_name);
            }),
        Case<CBlogPostListRequest>(
            137, "blog folder posts", key,
            [](CBlogPostListRequest& r) {
                r.SetOwnerId(u"ajunho");
                r.SetMenuNo(u"3");
                r.SetPage(u"1");
                // The folder number makes this call 137 instead of 136 and narrows the menu's 6
                // posts to the 3 of folder 32. The check reads the folder back from the first
                // post's smenu_seq.
                r.SetFolderNo(u"32");
            },
            [](CBlogPostListRequest& r) {
                ASSERT_EQ(3, r.GetPosts().posts.GetSize());
                EXPECT_EQ(32, r.GetPosts().posts[0].smenu_seq);
            }),
        Case<CBlogThumbnailRequest>(
            138, "blog thumbnails", key,
            [](CBlogThumbnailRequest& r) {
                r.SetOwnerId(u"ajunho");
                r.SetMenuNo(u"4");
                r.SetPage(u"1");
                r.SetPerPage(u"12");
            },
            [](CBlogThumbnailRequest& r) {
                // The page has room for 12, so all 6 pictures come at once, divided into 2 groups.
                // A smaller page size would change the first number.
                EXPECT_EQ(6, r.GetThumbnails().images.GetSize());
                EXPECT_EQ(2, r.GetThumbnails().groups.GetSize());
            }),
        Case<CBlogMenuListRequest>(
            139, "blog menus", key, [](CBlogMenuListRequest& r) { r.SetOwnerId(u"ajunho"); },
            [](CBlogMenuListRequest& r) {
                ASSERT_EQ(5, r.GetMenus().menus.GetSize());
                EXPECT_EQ(2, r.GetMenus().menus[1].require_type);
            }),
        Case<CBlogFolderListRequest>(
            140, "blog folders", key,
            [](CBlogFolderListRequest& r) {
                r.SetOwnerId(u"ajunho");
                r.SetMenuNo(u"3");
                r.SetPage(u"1");
                r.SetPerPage(u"10");
            },
            [](CBlogFolderListRequest& r) {
                EXPECT_EQ(2, r.GetFolders().folders.GetSize());
                EXPECT_EQ(CString(u"일상 이야기"), r.GetFolders().lmenu_nm);
            }),
        Case<CBlogPostWriteRequest>(
            141, "blog post write", key,
            [](CBlogPostWriteRequest& r) {
                r.SetBlogId(u"aminji");
                r.SetMenuNo(u"3");
                r.SetTitle(u"제목");
                r.SetContent(u"본문");
                r.SetCommentAuth(nullptr);
            },
            [](CBlogPostWriteRequest& r) { EXPECT_GT(r.GetWriteResult().response_no, 0); }),
        Case<CBlogPostDeleteRequest>(
            142, "blog post delete", key,
            [this](CBlogPostDeleteRequest& r) {
                r.SetOwnerId(u"aminji");
                r.SetPostNo(Number(WriteBlogPost()).GetString());
            },
            [](CBlogPostDeleteRequest&) {}),
        Case<CBlogPostRequest>(
            143, "blog post", key,
            [](CBlogPostRequest& r) {
                r.SetOwnerId(u"ajunho");
                r.SetPostNo(u"4");
            },
            [](CBlogPostRequest& r) {
                EXPECT_EQ(CString(u"성수동 브런치 카페"), r.GetPost().title);
                EXPECT_EQ(4, r.GetPost().post_seq);
                EXPECT_GT(r.GetPost().comments.GetSize(), 0);
                // Both neighbours have to be there, so the post asked for can't be the first or
                // the last of the blog. Post 4 was picked with this in mind by its place in the
                // sample data.
                EXPECT_NE(0, r.GetPost().next_post_seq);
                EXPECT_NE(0, r.GetPost().prev_post_seq);
            }),
        Case<CBlogCommentListRequest>(
            144, "blog comments", key,
            [](CBlogCommentListRequest& r) {
                r.SetOwnerId(u"ajunho");
                r.SetPostNo(u"4");
                r.SetPage(u"1");
                r.SetPerPage(u"10");
            },
            [](CBlogCommentListRequest& r) {
                ASSERT_GT(r.GetComments().comments.GetSize(), 0);
                // The total travels inside the comment rows, so it is read from row 0 once the
                // list is known not to be empty. It equals the rows on the page only while the
                // post has no more than the 10 comments asked for: with 12 there would be 10 rows
                // against a total of 12.
                EXPECT_EQ(r.GetComments().comments.GetSize(), r.GetComments().comments[0].totalcount);
            }),
        Case<CBlogCommentWriteRequest>(
            145, "blog comment write", key,
            [](CBlogCommentWriteRequest& r) {
                r.SetOwnerId(u"ajunho");
                r.SetSecretYn(u"0");
                r.SetText(u"잘 봤어요");
                r.SetPostNo(u"4");
            },
            [](CBlogCommentWriteRequest& r) { EXPECT_GT(r.GetWriteResult().response_no, 0); }),
        Case<CBlogCommentDeleteRequest>(
            146, "blog comment delete", key,
            [this](CBlogCommentDeleteRequest& r) {
                // The post is written first because the comment needs its number. The same number
                // then goes into the delete together with the comment's.
                const int post = WriteBlogPost();
                r.SetOwnerId(u"aminji");
                r.SetPostNo(Number(post).GetString());
                r.SetCommentNo(Number(WriteBlogComment(post)).GetString());
            },
            [](CBlogCommentDeleteRequest&) {}),
        Case<CBlogGuestbookListRequest>(
            147, "blog guestbook", key,
            [](CBlogGuestbookListRequest& r) {
                r.SetOwnerId(u"ajunho");
                r.SetPage(u"1");
                r.SetPerPage(u"9");
                r.SetShowAll(u"n");
                r.SetGuestbookNo(kYear);
            },
            [](CBlogGuestbookListRequest& r) {
                EXPECT_EQ(6, r.GetGuestbook().totalcount);
                // The list holds more rows than totalcount says, so the total can't be used as the
                // number of rows. Case 148 and the helper add entries to this guestbook, so the
                // exact 6 above holds only before them.
                EXPECT_GT(r.GetGuestbook().entries.GetSize(), r.GetGuestbook().totalcount);
            }),
        Case<CBlogGuestbookWriteRequest>(
            148, "blog guestbook write", key,
            [](CBlogGuestbookWriteRequest& r) {
                r.SetOwnerId(u"ajunho");
                r.SetGuestbookNo(kYear);
                r.SetText(u"안녕하세요");
                r.SetSecretYn(u"n");
            },
            [](CBlogGuestbookWriteRequest& r) { EXPECT_GT(r.GetWriteResult().response_no, 0); }),
        Case<CBlogGuestbookDeleteRequest>(
            149, "blog guestbook delete", key,
            [this](CBlogGuestbookDeleteRequest& r) {
                r.SetOwnerId(u"ajunho");
                r.SetGuestbookNo(kYear);
                r.SetEntryNo(Number(WriteBlogGuestbookEntry()).GetString());
            },
            [](CBlogGuestbookDeleteRequest&) {}),
        Case<CBlogGuestbookReplyRequest>(
            150, "blog guestbook reply", junho,
            [](CBlogGuestbookReplyRequest& r) {
                // Sent with junho's key, as he owns this blog. The reply goes to entry 1 of the
                // sample guestbook, and the list number and the entry number carry the same value,
                // as they do in case 151.
                r.SetOwnerId(u"ajunho");
                r.SetWriterId(u"ajunho");
                r.SetListNo(u"1");
                r.SetSecretYn(u"0");
                r.SetText(u"반가워요!");
                r.SetGuestbookNo(kYear);
                r.SetEntryNo(u"1");
            },
            [](CBlogGuestbookReplyRequest& r) { EXPECT_GT(r.GetWriteResult().response_no, 0); }),
        Case<CBlogGuestbookReplyDeleteRequest>(
            151, "blog guestbook reply delete", key,
            [this](CBlogGuestbookReplyDeleteRequest& r) {
                const int entry = WriteBlogGuestbookEntry();
                auto reply = Prepare<CBlogGuestbookReplyRequest>(m_key);
                reply->SetOwnerId(u"ajunho");
                reply->SetListNo(Number(entry).GetString());
                reply->SetText(u"덧붙임");
                reply->SetGuestbookNo(kYear);
                reply->SetEntryNo(Number(entry).GetString());
                EXPECT_TRUE(Send(*reply));
                r.SetOwnerId(u"ajunho");
                r.SetGuestbookNo(kYear);
                r.SetEntryNo(Number(entry).GetString());
                // The reply's number comes straight from the answer to the reply, so nothing has
                // to be listed first, unlike in case 112. Entry and reply are both minji's,
                // written in junho's guestbook.
                r.SetReplyNo(Number(reply->GetWriteResult().response_no).GetString());
            },
            [](CBlogGuestbookReplyDeleteRequest&) {}),
        Case<CIntroRequest>(
            152, "start summary", key, [](CIntroRequest&) {},
            [this](CIntroRequest& r) {
                EXPECT_EQ(3, r.GetIntro().birthdays.GetSize());
                EXPECT_EQ(0, r.GetIntro().birthdays[0].birthday_ieum_d_day);
                EXPECT_EQ(2, r.GetIntro().contacts.GetSize());
                // Three, because this runs before minji accepts sora in case 157. The friends'
                // news in case 161 has four entries for the same reason.
                EXPECT_EQ(3, r.GetIntro().update_onedegree_total_cnt);
                // The comment count leads to the new comments: both count the same comments.
                auto comments = Prepare<CCommentUpdateListRequest>(m_key);
                EXPECT_TRUE(Send(*comments));
                // Rules out the case where both counts are 0 and would agree without showing
                // anything. No row writes between the two calls, so the numbers are comparable.
                EXPECT_GT(r.GetIntro().update_comment_total_cnt, 0);
                EXPECT_EQ(r.GetIntro().update_comment_total_cnt, comments->GetList().tot_count);
            }),
        Case<CIeumBirthdayRequest>(
            154, "birthdays", key, [](CIeumBirthdayRequest&) {},
            [](CIeumBirthdayRequest& r) {
                EXPECT_EQ(3, r.GetBirthdays().birthdays.GetSize());
                EXPECT_EQ(CString(u"seoyeon"), r.GetBirthdays().birthdays[0].ie_id);
            }),
        Case<CIeumSendRequest>(
            155, "friend request", key,
            [](CIeumSendRequest& r) {
                r.SetOtherMemberId(u"sora");
                r.SetRelationTo(u"동창");
                r.SetRelationFrom(u"동창");
                r.SetMessage(u"반가워 소라야");
            },
            [](CIeumSendRequest&) {}),
        Case<CIeumSendRequest>(
            156, "relation names change request", key,
            [](CIeumSendRequest& r) {
                r.SetOtherMemberId(u"hyunwoo");
                // The change flag turns a friend request into a request for new relation names
                // between members, call 156 instead of 155. It stays open until hyunwoo rejects it
                // in case 160.
                r.SetChange(1);
                r.SetRelationTo(u"팀장님");
                r.SetRelationFrom(u"막내");
            },
            [](CIeumSendRequest&) {}),
        Case<CIeumAcceptRequest>(
            157, "friend request accept", key, [](CIeumAcceptRequest& r) { r.SetOtherMemberId(u"sora"); },
            [](CIeumAcceptRequest&) {}),
        Case<CIeumRejectRequest>(
            158, "friend request reject", sora, [](CIeumRejectRequest& r) { r.SetOtherMemberId(u"jiwoo"); },
            [](CIeumRejectRequest&) {}),
        Case<CIeumAcceptRequest>(
            159, "names change accept", key,
            [](CIeumAcceptRequest& r) {
                // No earlier row sends this request from junho, so it has to be waiting in the
                // sample data. The same goes for jiwoo's request to sora in case 158.
                r.SetOtherMemberId(u"junho");
                r.SetChange(1);
            },
            [](CIeumAcceptRequest&) {}),
        Case<CIeumRejectRequest>(
            160, "names change reject", hyunwoo,
            [](CIeumRejectRequest& r) {
                r.SetOtherMemberId(u"minji");
                r.SetChange(1);
            },
            [](CIeumRejectRequest&) {}),
        Case<CIeumUpdateListRequest>(
            161, "friends' news", key, [](CIeumUpdateListRequest&) {},
            [](CIeumUpdateListRequest& r) {
                // Three friends of the sample data, and sora since the accepted request (157).
                EXPECT_EQ(4, r.GetList().entries.GetSize());
                EXPECT_EQ(r.GetList().p_ie_no, r.GetList().entries.GetSize());
            }),
        Case<CIeumUpdateDetailRequest>(
            162, "one friend's news", key, [](CIeumUpdateDetailRequest& r) { r.SetMemberId(u"junho"); },
            [](CIeumUpdateDetailRequest& r) {
                EXPECT_GT(r.GetNews().news.GetSize(), 0);
                EXPECT_EQ(CString(u"ajunho"), r.GetNews().main_id);
                // The home type arrives as text and goes with the main id above: junho's main home
                // is his blog, "ajunho".
                EXPECT_EQ(CString(u"2"), r.GetNews().hometype);
            }),
        Case<CCommentUpdateListRequest>(
            163, "new comments", key, [](CCommentUpdateListRequest&) {},
            [](CCommentUpdateListRequest& r) {
                EXPECT_GT(r.GetList().comments.GetSize(), 0);
                // Here `count` is the number of comments in this answer. The number over all of
                // them is tot_count, which case 152 compares with the start summary.
                EXPECT_EQ(r.GetList().count, r.GetList().comments.GetSize());
            }),
        Case<CIeumListRequest>(
            164, "friend list", key, [](CIeumListRequest&) {},
            [](CIeumListRequest& r) {
                // One class serves three calls: with no arguments it lists the friends with their
                // groups (164), with a group it gives that group (165), and with a keyword it
                // searches (166). These numbers are read after the friend requests above have been
                // answered.
                EXPECT_EQ(3, r.GetList().groups.GetSize());
                EXPECT_EQ(5, r.GetList().friends.GetSize());
            }),
        Case<CIeumListRequest>(
            165, "friend group", key,
            [](CIeumListRequest& r) {
                r.SetGroup(u"1");
                r.SetPage(1);
            },
            [](CIeumListRequest& r) {
                EXPECT_EQ(CString(u"친구"), r.GetList().group_nm);
                EXPECT_GT(r.GetList().friends.GetSize(), 0);
            }),
        Case<CIeumListRequest>(
            166, "friend search", key,
            [](CIeumListRequest& r) {
                r.SetPage(1);
                r.SetKeyword(u"박서");
            },
            [](CIeumListRequest& r) {
                // The keyword must fit one friend and no other. A further friend in the sample
                // data whose name matches it would break this check.
                ASSERT_EQ(1, r.GetList().friends.GetSize());
                EXPECT_EQ(CString(u"seoyeon"), r.GetList().friends[0].onedegree_id);
            }),
        Case<CIeumProfileRequest>(
            167, "profile", key, [](CIeumProfileRequest& r) { r.SetMemberId(u"junho"); },
            [](CIeumProfileRequest& r) {
                EXPECT_EQ(CString(u"이준호"), r.GetProfile().profile_name);
                // The word means "private": the service sends it in place of a number that the
                // member doesn't show, and the parser has to keep it as it is.
                EXPECT_EQ(CString(u"비공개"), r.GetProfile().profile_cellphone);
            }),
        Case<CMainIdRequest>(
            168, "own main id", key, [](CMainIdRequest&) {},
            [](CMainIdRequest& r) { EXPECT_EQ(CString(u"minji"), r.GetMainId().main_id); }),
        Case<CMemberMainIdRequest>(
            169, "member main id", key, [](CMemberMainIdRequest& r) { r.SetMemberId(u"junho"); },
            [](CMemberMainIdRequest& r) { EXPECT_EQ(CString(u"ajunho"), r.GetMainId().main_id); }),
        // No screen sends this call and the class names none of its places: the argument is set at
        // its place.
        Case<CMobileAuthRequest>(
            170, "mobile authentication", key, [](CMobileAuthRequest& r) { r.SetParam1(u"01023456789"); },
            [](CMobileAuthRequest& r) { EXPECT_EQ(CString(kMinji), r.GetMember().text1); }),
        Case<CDownloadRequest>(
            171, "picture", key,
            [](CDownloadRequest& r) { r.SetUrl(u"http://pictures.orivo.test:8080/door/minji_210x180.jpg"); },
            [](CDownloadRequest& r) {
                // Makes sure there are bytes to index. The two checked next, 0xFF 0xD8, are the
                // start marker of a JPEG file, so an error page sent in place of the picture would
                // fail here.
                ASSERT_GT(r.GetDownload().GetLength(), 4);
                EXPECT_EQ(0xFF, r.GetDownload().GetData()[0]);
                EXPECT_EQ(0xD8, r.GetDownload().GetData()[1]);
            }),
        Case<CPhotoUploadRequest>(
            172, "photo upload", key, [](CPhotoUploadRequest& r) { r.AddFile(kPhotoPath); },
            [](CPhotoUploadRequest& r) {
                // The list must hold exactly one attachment, and its first place is read below, so
                // the size is asserted rather than expected.
                ASSERT_EQ(1, r.GetUpload().attachments.GetSize());
                EXPECT_FALSE(r.GetUpload().attachments[0].attachnm.IsEmpty());
                // The file's name, without the phone's folders.
                EXPECT_EQ(CString(u"photo1.jpg"), r.GetUpload().attachments[0].filename);
                EXPECT_GT(r.GetUpload().attachments[0].attachsize, 0);
            }),
        Case<CBlogImageUploadRequest>(
            173, "blog picture upload", key,
            [](CBlogImageUploadRequest& r) {
                // The number of files decides both the call and the record to read: one file makes
                // call 173, answered into GetOneFileResult, and two make call 174, answered into
                // GetSeveralFilesResult.
                CSimpleArray<CString> files;
                files.Add(CString(kPhotoPath));
                r.AddFiles(files);
                r.SetBlogId(u"aminji");
            },
            [](CBlogImageUploadRequest& r) {
                EXPECT_FALSE(r.GetOneFileResult().attachname.IsEmpty());
                EXPECT_EQ(CString(u"0"), r.GetOneFileResult().errcode);
            }),
        Case<CBlogImageUploadRequest>(
            174, "blog pictures upload", key,
            [](CBlogImageUploadRequest& r) {
                CSimpleArray<CString> files;
                files.Add(CString(kPhotoPath));
                files.Add(CString(kOtherPhotoPath));
                r.AddFiles(files);
                r.SetBlogId(u"aminji");
            },
            [](CBlogImageUploadRequest& r) {
                ASSERT_EQ(2, r.GetSeveralFilesResult().attachments.GetSize());
                EXPECT_FALSE(r.GetSeveralFilesResult().attachments[0].size.IsEmpty());
                // Each file needs a stored name of its own. With equal names, a post couldn't tell
                // which of the two pictures it refers to.
                EXPECT_NE(r.GetSeveralFilesResult().attachments[0].name,
                          r.GetSeveralFilesResult().attachments[1].name);
            }),
        Case<CDownloadRequest>(
            175, "install package", key, [](CDownloadRequest& r) { r.SetAppId(u"W61MO10"); },
            [this](CDownloadRequest&) {
                // The package isn't read from the request: with an app id the download ends up as
                // a file on the phone, so the check looks there. "MSCF" is the signature at the
                // start of a cabinet file, and substr on shorter content returns what there is, so
                // a cut-off file fails the comparison.
                EXPECT_EQ("MSCF",
                          m_device.ReadHostFile("My Storage/Program Files/Quenta/Upgrade/MobileOrivo.CAB")
                              .substr(0, 4));
            }),
        Case<CLastVersionRequest>(
            176, "version check", CString(),
            [](CLastVersionRequest& r) {
                r.SetVersion(u"1.1");
                r.SetAppId(u"W61MO10");
            },
            [](CLastVersionRequest& r) {
                // The fields are named by place. The first two repeat the app id and the version
                // that were sent, and the fourth is the word "false" as text, not a bool.
                EXPECT_EQ(CString(u"W61MO10"), r.GetVersion().text1);
                EXPECT_EQ(CString(u"1.1"), r.GetVersion().text2);
                EXPECT_EQ(CString(u"false"), r.GetVersion().text4);
            }),
        Case<CCaptchaRequest>(
            177, "captcha answer", hyunwoo,
            [this](CCaptchaRequest& r) {
                std::string text;
                // Hyunwoo has to be blocked before there is a captcha to answer. This is why the
                // row comes after case 160, which needs him able to make an ordinary call.
                ASSERT_EQ(200, Admin(u"POST", u"__admin/block", u"member=hyunwoo", text));
                std::string code;
                std::string digits;
                // Reads the block's code and the digits of its picture through the fixture, which
                // takes the place of a person reading the screen. Both are needed: the digits are
                // the answer, and the code says which block it belongs to.
                ASSERT_TRUE(GetCaptcha(u"hyunwoo", code, digits));
                // Widens the text character by character, which gives the right result for ASCII
                // and for nothing beyond it. That is enough for digits.
                r.SetTypedText(CString(std::u16string(digits.begin(), digits.end())).GetString());
                r.SetBlockCode(CString(std::u16string(code.begin(), code.end())).GetString());
            },
            // The release is told with a status other than 200, as the captcha screen reads it.
            [](CCaptchaRequest& r) { EXPECT_EQ(CString(u"1"), r.GetErrorInfo().ReturnType); }, 202),
    };

    // Collects the ids the requests themselves report. As a set it ignores order and repeats, so
    // it shows which calls were covered, not how often.
    std::set<int> answered;
    for (const CallCase& item : cases) {
        // Adds the row's name to each failure reported in this pass, including those raised inside
        // the row's lambdas, which would otherwise show just a line of the table.
        SCOPED_TRACE(item.name);
        std::unique_ptr<CApiRequest> request = item.make();
        // A failed exchange ends the test, since later rows may need what this one should have
        // written. Send's result says nothing about the status: case 177 has to return true here
        // and still report 202.
        ASSERT_TRUE(Send(*request));
        EXPECT_EQ(item.id, request->GetRequestId());
        // A wrong status is recorded and the loop goes on, so one run can show several bad
        // answers. The service's own description of the error is added to the message in UTF-8.
        EXPECT_EQ(item.status, request->GetStatus()) << ToUtf8(request->GetErrorInfo().Description.Str());
        item.check(*request);
        answered.insert(request->GetRequestId());
    }
    // Every id of the program's call table: 100, 106, 107, 110 to 152 and 154 to 177.
    std::set<int> expected = {100, 106, 107};
    // 110 to 177 are 68 ids; without 153 they are 67, and with the three above the set holds 70.
    for (int id = 110; id <= 177; ++id) {
        if (id != 153) {
            expected.insert(id);
        }
    }
    // Comparing whole sets catches both directions: a call without a row in the table, and a row
    // whose request reports an id outside the call table. A new call needs a row above and its id
    // in `expected`.
    EXPECT_EQ(expected, answered);
}

} // namespace
