// What the program writes is kept: a write followed by the matching read shows the written
// item, a delete hides it, and uploaded pictures come back byte for byte.
#include "DevServiceFixture.h"
#include "PictureMaker.h"
#include "service/api/DiaryListRequest.h"
#include "service/api/DiaryReplyRequest.h"
#include "service/api/DiaryWriteRequest.h"
#include "service/api/IeumListRequest.h"

#include "service/api/AlbumListRequest.h"
#include "service/api/BlogCommentListRequest.h"
#include "service/api/BlogCommentWriteRequest.h"
#include "service/api/BlogGuestbookListRequest.h"
#include "service/api/BlogGuestbookReplyRequest.h"
#include "service/api/BlogGuestbookWriteRequest.h"
#include "service/api/BlogImageUploadRequest.h"
#include "service/api/BlogPostDeleteRequest.h"
#include "service/api/BlogPostListRequest.h"
#include "service/api/BlogPostRequest.h"
#include "service/api/BlogPostWriteRequest.h"
#include "service/api/DiaryReplyDeleteRequest.h"
#include "service/api/DownloadRequest.h"
#include "service/api/GuestbookDeleteRequest.h"
#include "service/api/GuestbookListRequest.h"
#include "service/api/GuestbookReplyWriteRequest.h"
#include "service/api/GuestbookWriteRequest.h"
#include "service/api/IeumAcceptRequest.h"
#include "service/api/IeumProfileRequest.h"
#include "service/api/IeumSendRequest.h"
#include "service/api/IntroRequest.h"
#include "service/api/PhotoDeleteRequest.h"
#include "service/api/PhotoItemRequest.h"
#include "service/api/PhotoPostRequest.h"
#include "service/api/PhotoReplyListRequest.h"
#include "service/api/PhotoReplyWriteRequest.h"
#include "service/api/PhotoUploadRequest.h"
#include "support/Printers.h"

namespace {

// Writes through the program's requests as one member and reads back, often as another, to show
// that the next read tells of the write. Make starts a request with a member's key; the test fills
// it, sends it, and takes from the answer the number that later replies, reads and deletes need,
// so the order of steps within a test matters. Pictures travel the same way: the bytes kept in
// m_picture are uploaded from the device's storage, attached to an item by name, found again
// through the address in that item, and downloaded for comparison.
constexpr char16_t kYear[] = u"2024";
// The device path of the file that SetUp writes as "My Storage/My Pictures/trip.jpg"; the two must
// be changed together.
constexpr char16_t kPhotoPath[] = u"\\My Storage\\My Pictures\\trip.jpg";

// The address between the first "{{{" and "}}}" of a text.
CString FirstPictureAddress(const CString& text)
{
    const std::u16string& wide = text.Str();
    const std::size_t start = wide.find(u"{{{");
    // The search begins at the opening mark, so a "}}}" standing before it is not taken for the
    // end. When no opening mark was found, start is npos and this search finds nothing either.
    const std::size_t end = wide.find(u"}}}", start);
    if (start == std::u16string::npos || end == std::u16string::npos) {
        return CString();
    }
    // Three characters are skipped for the opening mark. In "a{{{u}}}b" start is 1 and end is 5,
    // so one character is taken from position 4: "u".
    return CString(wide.substr(start + 3, end - start - 3));
}

class WriteReadThreads : public CTwoMembersFixture
{
protected:
    // The base set-up comes first, then the picture is put on the device. Its bytes stay in
    // m_picture, so that a download can be compared with exactly what was uploaded.
    void SetUp() override
    {
        CTwoMembersFixture::SetUp();
        m_picture = devservice::MakePictureJpeg("a trip", 120, 90);
        m_device.WriteHostFile("My Storage/My Pictures/trip.jpg", m_picture);
    }

    // Each call names the member it acts for by the key given here. Tests switch between owner,
    // writer and stranger by passing another key; the rest of the request is left for the caller
    // to fill.
    template <typename T>
    static T Make(const CString& key)
    {
        T request;
        request.SetAuthToken(key.GetString());
        return request;
    }

    // A function that returns a value cannot use a gtest ASSERT, so a failed read is recorded and
    // the list is returned as it stands, possibly empty.
    CGuestbookListResult ReadGuestbook(const CString& key, const WCHAR* owner)
    {
        auto list = Make<CGuestbookListRequest>(key);
        list.SetOwnerId(owner);
        list.SetYear(kYear);
        // Asks for the replies along with the entries; the reply check in the guestbook test reads
        // them from this list.
        list.SetWithReply(1);
        list.SetPage(1);
        EXPECT_TRUE(Send(list));
        EXPECT_EQ(200, list.GetStatus());
        return list.GetList();
    }

    // The bytes behind a picture address, through the program's download.
    std::string Download(const CString& url)
    {
        auto download = Make<CDownloadRequest>(m_minji);
        download.SetUrl(url.GetString());
        EXPECT_TRUE(Send(download));
        EXPECT_EQ(200, download.GetStatus());
        const CDownloadResult& bytes = download.GetDownload();
        // The length is passed explicitly because a JPEG holds zero bytes, at which a plain C
        // string would end. The copy is made while the request that owns the bytes still exists.
        return std::string(reinterpret_cast<const char*>(bytes.GetData()),
                           static_cast<std::size_t>(bytes.GetLength()));
    }

    CString UploadPhoto()
    {
        auto upload = Make<CPhotoUploadRequest>(m_minji);
        upload.AddFile(kPhotoPath);
        EXPECT_TRUE(Send(upload));
        EXPECT_EQ(200, upload.GetStatus());
        // Returns the name by which a diary entry or photo refers to the uploaded file. When the
        // answer does not hold exactly one attachment the name is empty, which a caller can test
        // for.
        return upload.GetUpload().attachments.GetSize() == 1 ? upload.GetUpload().attachments[0].attachnm
                                                             : CString();
    }

    // The "bopen" of the member's profile as the caller reads it.
    CString ProfileRelation(const CString& key, const WCHAR* member)
    {
        // The tests below read "4" from this field for two members not yet related, and "1" for
        // related ones and for one's own profile.
        auto profile = Make<CIeumProfileRequest>(key);
        profile.SetMemberId(member);
        EXPECT_TRUE(Send(profile));
        EXPECT_EQ(200, profile.GetStatus());
        return profile.GetProfile().bopen;
    }

    // The exact bytes of the uploaded picture. Downloads are compared with them, and their count
    // is the attachment size given in the diary test.
    std::string m_picture;
};

TEST_F(WriteReadThreads, GuestbookEntriesRepliesAndDeletesShowOnTheNextRead)
{
    // Counts are compared with this starting value, so the test does not depend on how many
    // entries the sample data holds.
    const int before = ReadGuestbook(m_minji, u"minji").tot_num;
    auto write = Make<CGuestbookWriteRequest>(m_junho);
    write.SetOwnerId(u"minji");
    write.SetYear(kYear);
    // The markup characters are there to show that the text comes back as typed, neither dropped
    // nor left in an escaped form.
    write.SetText(u"준호 왔다 감 <b>&</b>");
    ASSERT_EQ(200, StatusOf(write));

    CGuestbookListResult list = ReadGuestbook(m_minji, u"minji");
    EXPECT_EQ(before + 1, list.tot_num);
    ASSERT_GT(list.entries.GetSize(), 0);
    // A copy and not a reference, because list is assigned anew further down while the entry's
    // number is still needed for the reply and the delete.
    const CGuestbookEntryItem entry = list.entries[0];
    EXPECT_EQ(CString(u"준호 왔다 감 <b>&</b>"), entry.content);
    EXPECT_EQ(CString(u"junho"), entry.writer_id);
    EXPECT_EQ(write.GetWritten().list_no, entry.list_no);
    // A fixed time, 15 March 2024 at 12:00:00, can be expected only because the service under test
    // does not stamp entries with the real time.
    EXPECT_EQ(CString(u"20240315120000"), entry.write_dt);

    auto reply = Make<CGuestbookReplyWriteRequest>(m_minji);
    reply.SetOwnerId(u"minji");
    reply.SetYear(kYear);
    // The reply and the delete address the entry by its item_seq, whereas the write's own answer
    // is matched by list_no above.
    reply.SetEntryNo(entry.item_seq.GetString());
    reply.SetText(u"반가워!");
    ASSERT_EQ(200, StatusOf(reply));
    list = ReadGuestbook(m_junho, u"minji");
    ASSERT_EQ(1, list.entries[0].replies.GetSize());
    EXPECT_EQ(CString(u"반가워!"), list.entries[0].replies[0].reply_content);
    EXPECT_EQ(CString(u"minji"), list.entries[0].replies[0].reply_writer_id);

    // The writer, who does not own the guestbook, removes the entry together with the reply the
    // owner gave to it.
    auto remove = Make<CGuestbookDeleteRequest>(m_junho);
    remove.SetOwnerId(u"minji");
    remove.SetYear(kYear);
    remove.SetEntryNo(entry.item_seq.GetString());
    ASSERT_EQ(200, StatusOf(remove));
    list = ReadGuestbook(m_minji, u"minji");
    EXPECT_EQ(before, list.tot_num);
    // The count alone could agree by chance, so the first entry must also be a different one from
    // that deleted.
    EXPECT_NE(entry.item_seq, list.entries[0].item_seq);
}

TEST_F(WriteReadThreads, SecretEntriesAreReadByTheOwnerAndTheWriterAlone)
{
    auto write = Make<CGuestbookWriteRequest>(m_junho);
    write.SetOwnerId(u"minji");
    write.SetYear(kYear);
    write.SetText(u"우리끼리 비밀");
    write.SetSecret(1);
    ASSERT_TRUE(Send(write));
    // A third member, neither owner nor writer, is needed to see the refusal.
    const CString seoyeon = Login(u"seoyeon@orivo.test", u"seoyeon1234");
    const struct
    {
        const char* reader;
        CString key;
        const char16_t* content;
    } readers[] = {{"owner", m_minji, u"우리끼리 비밀"},
                   {"writer", m_junho, u"우리끼리 비밀"},
                   {"another", seoyeon, u"비밀글입니다."}};
    for (const auto& reader : readers) {
        SCOPED_TRACE(reader.reader);
        // The entry stays in the list for each reader and is flagged as secret for all three; for
        // the stranger only its text is replaced by a fixed notice.
        const CGuestbookListResult list = ReadGuestbook(reader.key, u"minji");
        ASSERT_GT(list.entries.GetSize(), 0);
        EXPECT_EQ(1, list.entries[0].is_secret);
        EXPECT_EQ(CString(reader.content), list.entries[0].content);
    }
}

TEST_F(WriteReadThreads, DiaryEntryWithAnUploadedPictureShowsItAndTheCommentsComeAndGo)
{
    // The upload has to come before the entry is written, since the entry can only refer to the
    // picture by the name this returns.
    const CString attachment = UploadPhoto();
    ASSERT_FALSE(attachment.IsEmpty());
    auto write = Make<CDiaryWriteRequest>(m_minji);
    write.SetOwnerId(u"minji");
    write.SetFolderNo(u"2");
    write.SetText(u"새 카메라로 찍은 사진");
    // Names and sizes go in two arrays that belong together by position, so each gets one element
    // here.
    CSimpleArray<CString> names;
    names.Add(attachment);
    write.SetAttachNames(names);
    CSimpleArray<int> sizes;
    sizes.Add(static_cast<int>(m_picture.size()));
    write.SetAttachSizes(sizes);
    // The month is given as "3" and comes back as "03" in "2024-03-14". The day differs from the
    // 15 March on which the service stamps guestbook entries, so the check shows that the given
    // date was kept.
    write.SetDate(u"2024", u"3", u"14");
    write.SetOpenScope(1);
    ASSERT_EQ(200, StatusOf(write));

    auto list = Make<CDiaryListRequest>(m_junho);
    list.SetOwnerId(u"minji");
    list.SetFolder(u"2");
    ASSERT_TRUE(Send(list));
    ASSERT_GT(list.GetList().entries.GetSize(), 0);
    const CDiaryListItem entry = list.GetList().entries[0];
    EXPECT_EQ(write.GetWriteResult().diary_seq, entry.diary_seq);
    EXPECT_EQ(CString(u"2024-03-14"), entry.diary_date);
    EXPECT_EQ(CString(u"새 카메라로 찍은 사진"), entry.diary_message);
    // The plain text and the form with the picture come in separate fields; only diary_message2
    // carries the address between its marks.
    const CString address = FirstPictureAddress(entry.diary_message2);
    // The address is the attachment's name with ".jpg" added, under the picture host's upload
    // folder. The download that follows shows that it leads to the same bytes.
    EXPECT_EQ(CString(u"http://pictures.orivo.test:8080/upload/") + attachment + u".jpg", address);
    EXPECT_EQ(m_picture, Download(address));

    auto comment = Make<CDiaryReplyRequest>(m_junho);
    comment.SetOwnerId(u"minji");
    comment.SetFolderNo(u"2");
    comment.SetItemNo(entry.diary_seq.GetString());
    comment.SetText(u"사진 멋지다");
    // The answer to posting a comment is already the entry's comment list, so no separate read is
    // needed to check it.
    ASSERT_TRUE(Send(comment));
    ASSERT_EQ(1, comment.GetList().comments.GetSize());
    EXPECT_EQ(CString(u"사진 멋지다"), comment.GetList().comments[0].diary_reply_message);
    EXPECT_EQ(CString(u"junho"), comment.GetList().comments[0].diary_reply_id);

    auto remove = Make<CDiaryReplyDeleteRequest>(m_minji);
    remove.SetOwnerId(u"minji");
    remove.SetFolderNo(u"2");
    remove.SetItemNo(entry.diary_seq.GetString());
    // The comment's number is taken from that same answer. Here the diary's owner deletes a
    // comment that another member wrote.
    remove.SetCommentNo(comment.GetList().comments[0].diary_reply_seq.GetString());
    ASSERT_EQ(200, StatusOf(remove));
    auto read = Make<CDiaryReplyRequest>(m_minji);
    read.SetOwnerId(u"minji");
    read.SetFolderNo(u"2");
    read.SetItemNo(entry.diary_seq.GetString());
    // With this flag the request that posted the comment above only reads the list. The single
    // comment is gone, so the answer is 204, nothing to show, rather than an empty list.
    read.SetListFlag(1);
    ASSERT_EQ(204, StatusOf(read));
}

TEST_F(WriteReadThreads, PostedPhotoIsListedShownCommentedAndDeleted)
{
    auto post = Make<CPhotoPostRequest>(m_minji);
    post.SetOwnerId(u"minji");
    post.SetFolderNo(u"2");
    post.SetTitle(u"봄 소풍");
    post.SetDescription(u"도시락 싸서 소풍 갔어요.");
    post.SetAttachName(UploadPhoto().GetString());
    post.SetOpenScope(u"1");
    ASSERT_EQ(200, StatusOf(post));
    // The answer gives the number as a numeric value, while the later requests and the list use
    // text, so it is converted once and reused.
    const CString number = Number(post.GetPost().item_seq);

    auto list = Make<CAlbumListRequest>(m_junho);
    list.SetOwnerId(u"minji");
    list.SetFolderNo(u"2");
    ASSERT_TRUE(Send(list));
    ASSERT_GT(list.GetList().photos.GetSize(), 0);
    EXPECT_EQ(number, list.GetList().photos[0].pph_no);
    EXPECT_EQ(CString(u"봄 소풍"), list.GetList().photos[0].pph_title);

    auto comment = Make<CPhotoReplyWriteRequest>(m_junho);
    comment.SetOwnerId(u"minji");
    comment.SetFolderNo(u"2");
    comment.SetItemNo(number.GetString());
    comment.SetText(u"맛있어 보인다");
    ASSERT_EQ(200, StatusOf(comment));

    // This request is kept until the end of the test: sent again unchanged after the delete, it
    // must give 404.
    auto item = Make<CPhotoItemRequest>(m_junho);
    item.SetOwnerId(u"minji");
    item.SetFolderNo(u"2");
    item.SetItemNo(number.GetString());
    ASSERT_EQ(200, StatusOf(item));
    EXPECT_EQ(CString(u"도시락 싸서 소풍 갔어요."), item.GetPhoto().bo_msg);
    // The photo's writer first, then each comment's own.
    EXPECT_EQ(CString(u"김민지"), item.GetPhoto().w_name);
    // The same field name, w_name, occurs for the photo and for each comment. Photo and comment
    // have different writers here, so a mix-up of the two levels would show.
    ASSERT_EQ(1, item.GetPhoto().comments.GetSize());
    EXPECT_EQ(CString(u"맛있어 보인다"), item.GetPhoto().comments[0].com_msg);
    EXPECT_EQ(CString(u"이준호"), item.GetPhoto().comments[0].w_name);
    EXPECT_EQ(m_picture, Download(item.GetPhoto().img_url));

    // A second way to the same comment: this list is asked for by photo number without a folder,
    // and tells the writer's id where the item gave the name.
    auto comments = Make<CPhotoReplyListRequest>(m_minji);
    comments.SetOwnerId(u"minji");
    comments.SetPhotoNo(number.GetString());
    ASSERT_TRUE(Send(comments));
    ASSERT_EQ(1, comments.GetList().comments.GetSize());
    EXPECT_EQ(CString(u"junho"), comments.GetList().comments[0].w_id);

    auto remove = Make<CPhotoDeleteRequest>(m_minji);
    remove.SetOwnerId(u"minji");
    remove.SetFolderNo(u"2");
    remove.SetItemNo(number.GetString());
    ASSERT_EQ(200, StatusOf(remove));
    ASSERT_EQ(404, StatusOf(item));
}

TEST_F(WriteReadThreads, BlogPostWithAPictureAndItsCommentsShowOnTheNextRead)
{
    auto upload = Make<CBlogImageUploadRequest>(m_minji);
    CSimpleArray<CString> files;
    files.Add(CString(kPhotoPath));
    upload.AddFiles(files);
    upload.SetBlogId(u"aminji");
    ASSERT_EQ(200, StatusOf(upload));
    // The upload's answer supplies both the name and the size that the post must repeat, so the
    // size is the service's own figure and is not counted here.
    const CString attachment = upload.GetOneFileResult().attachname;

    auto write = Make<CBlogPostWriteRequest>(m_minji);
    write.SetBlogId(u"aminji");
    write.SetMenuNo(u"3");
    write.SetFolderNo(u"32");
    write.SetTitle(u"파리의 아침");
    write.SetContent(u"에펠탑이 보이는 카페");
    // No comment setting is given; a comment by another member is accepted all the same further
    // down.
    write.SetCommentAuth(nullptr);
    CSimpleArray<CString> names;
    names.Add(attachment);
    write.SetAttachNames(names);
    CSimpleArray<CString> sizes;
    sizes.Add(upload.GetOneFileResult().attachsize);
    write.SetAttachSizes(sizes);
    ASSERT_EQ(200, StatusOf(write));
    // Text form of the new post's number, for the requests that take it as text. The list check
    // below compares the numeric value directly.
    const CString post = Number(write.GetWriteResult().response_no);

    auto list = Make<CBlogPostListRequest>(m_junho);
    list.SetOwnerId(u"aminji");
    list.SetMenuNo(u"3");
    list.SetFolderNo(u"32");
    ASSERT_TRUE(Send(list));
    ASSERT_GT(list.GetPosts().posts.GetSize(), 0);
    EXPECT_EQ(write.GetWriteResult().response_no, list.GetPosts().posts[0].post_seq);
    EXPECT_EQ(CString(u"파리의 아침"), list.GetPosts().posts[0].title);
    // The post's content carries the picture's address between the marks, although the text
    // written had none, so it was added for the attachment.
    EXPECT_EQ(m_picture, Download(FirstPictureAddress(list.GetPosts().posts[0].content)));

    auto comment = Make<CBlogCommentWriteRequest>(m_junho);
    comment.SetOwnerId(u"aminji");
    comment.SetSecretYn(u"1");
    comment.SetText(u"나도 가고 싶다");
    comment.SetPostNo(post.GetString());
    ASSERT_EQ(200, StatusOf(comment));
    // Read with the key of the blog's owner, who sees the secret comment's real text although
    // another member wrote it.
    auto comments = Make<CBlogCommentListRequest>(m_minji);
    comments.SetOwnerId(u"aminji");
    comments.SetPostNo(post.GetString());
    ASSERT_TRUE(Send(comments));
    ASSERT_EQ(1, comments.GetComments().comments.GetSize());
    EXPECT_EQ(CString(u"나도 가고 싶다"), comments.GetComments().comments[0].content);
    EXPECT_EQ(1, comments.GetComments().comments[0].secret_yn);

    // A secret comment is read by the blog's owner and its writer alone.
    const CString seoyeon = Login(u"seoyeon@orivo.test", u"seoyeon1234");
    // The stranger reads the post itself: the title is shown and the comment is still counted, but
    // its text is replaced by a notice. The request is sent again after the delete, where it must
    // give 404.
    auto read = Make<CBlogPostRequest>(seoyeon);
    read.SetOwnerId(u"aminji");
    read.SetPostNo(post.GetString());
    ASSERT_TRUE(Send(read));
    ASSERT_EQ(1, read.GetPost().comments.GetSize());
    EXPECT_EQ(CString(u"비밀 댓글입니다."), read.GetPost().comments[0].content);
    EXPECT_EQ(CString(u"파리의 아침"), read.GetPost().title);

    auto remove = Make<CBlogPostDeleteRequest>(m_minji);
    remove.SetOwnerId(u"aminji");
    remove.SetPostNo(post.GetString());
    ASSERT_EQ(200, StatusOf(remove));
    ASSERT_EQ(404, StatusOf(read));
}

TEST_F(WriteReadThreads, BlogGuestbookEntryAndItsReplyShowOnTheNextRead)
{
    auto write = Make<CBlogGuestbookWriteRequest>(m_minji);
    write.SetOwnerId(u"ajunho");
    write.SetGuestbookNo(kYear);
    write.SetText(u"블로그 구경 왔어요");
    write.SetSecretYn(u"n");
    ASSERT_EQ(200, StatusOf(write));
    const CString listNo = Number(write.GetWriteResult().response_no);

    auto reply = Make<CBlogGuestbookReplyRequest>(m_junho);
    reply.SetOwnerId(u"ajunho");
    reply.SetWriterId(u"ajunho");
    // The entry's number is given twice, here as the list number and below as the entry number,
    // because the reply answers the entry itself.
    reply.SetListNo(listNo.GetString());
    reply.SetText(u"고마워!");
    reply.SetGuestbookNo(kYear);
    reply.SetEntryNo(listNo.GetString());
    ASSERT_EQ(200, StatusOf(reply));

    auto list = Make<CBlogGuestbookListRequest>(m_minji);
    list.SetOwnerId(u"ajunho");
    list.SetPage(u"1");
    list.SetPerPage(u"9");
    list.SetGuestbookNo(kYear);
    ASSERT_TRUE(Send(list));
    const auto& entries = list.GetGuestbook().entries;
    // Entry and reply come as two rows of one flat list, so at least two are needed before both
    // are indexed.
    ASSERT_GE(entries.GetSize(), 2);
    EXPECT_EQ(CString(u"블로그 구경 왔어요"), entries[0].content);
    EXPECT_EQ(listNo, entries[0].list_no);
    EXPECT_EQ(CString(u"0"), entries[0].reply_no);
    EXPECT_EQ(CString(u"고마워!"), entries[1].content);
    EXPECT_EQ(listNo, entries[1].list_no);
    // Rows that belong together share a list_no. The entry has reply_no "0" and its first reply
    // "1", and the reply comes directly after its entry.
    EXPECT_EQ(CString(u"1"), entries[1].reply_no);
}

TEST_F(WriteReadThreads, AcceptedFriendRequestRelatesBothMembers)
{
    const CString sora = Login(u"sora@orivo.test", u"sora1234");
    const CString hyunwoo = Login(u"hyunwoo@orivo.test", u"hyunwoo1234");
    auto send = Make<CIeumSendRequest>(hyunwoo);
    send.SetOtherMemberId(u"sora");
    // The two names cross over: the "to" name is how the sender will see the other member, the
    // "from" name how the receiver will see the sender. The table at the end checks this from both
    // sides.
    send.SetRelationTo(u"산악회 후배");
    send.SetRelationFrom(u"산악회 선배");
    send.SetMessage(u"같이 산에 가요");
    ASSERT_EQ(200, StatusOf(send));

    auto intro = Make<CIntroRequest>(sora);
    ASSERT_TRUE(Send(intro));
    // The receiver may have other requests waiting, so the one sent here is looked up by its
    // sender. The flag makes the test fail if the loop does not find it.
    bool asked = false;
    for (int i = 0; i < intro.GetIntro().contacts.GetSize(); ++i) {
        const CIntroContactItem& contact = intro.GetIntro().contacts[i];
        if (contact.contact_from_id == u"hyunwoo") {
            asked = true;
            EXPECT_EQ(CString(u"같이 산에 가요"), contact.contact_comment);
            EXPECT_EQ(0, contact.contact_flag);
        }
    }
    EXPECT_TRUE(asked);

    // Not related yet: each may ask the other for an ieum; one's own profile never offers it.
    EXPECT_EQ(ProfileRelation(hyunwoo, u"sora"), CString(u"4"));
    EXPECT_EQ(ProfileRelation(sora, u"hyunwoo"), CString(u"4"));
    EXPECT_EQ(ProfileRelation(sora, u"sora"), CString(u"1"));

    auto accept = Make<CIeumAcceptRequest>(sora);
    accept.SetOtherMemberId(u"hyunwoo");
    ASSERT_EQ(200, StatusOf(accept));
    // The same request sent a second time: the first accept used up the waiting request, so there
    // is nothing left to accept.
    ASSERT_EQ(404, StatusOf(accept));
    // One accept by the receiver has to change what both members read, from "4" to "1".
    EXPECT_EQ(ProfileRelation(hyunwoo, u"sora"), CString(u"1"));
    EXPECT_EQ(ProfileRelation(sora, u"hyunwoo"), CString(u"1"));

    const struct
    {
        CString key;
        const char16_t* other;
        const char16_t* name;
    } sides[] = {{sora, u"hyunwoo", u"산악회 선배"}, {hyunwoo, u"sora", u"산악회 후배"}};
    for (const auto& side : sides) {
        auto friends = Make<CIeumListRequest>(side.key);
        // The other member's id serves as the search word, which narrows the friend list to one
        // and makes it clear whose name is checked.
        friends.SetKeyword(side.other);
        ASSERT_TRUE(Send(friends));
        ASSERT_EQ(1, friends.GetList().friends.GetSize());
        EXPECT_EQ(CString(side.other), friends.GetList().friends[0].onedegree_id);
        EXPECT_EQ(CString(side.name), friends.GetList().friends[0].onedegree_nicknm);
    }
}

} // namespace
