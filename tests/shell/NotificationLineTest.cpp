// Notification command lines: how they are taken apart and checked, what they ask and what they
// open.
#include "shell/NotificationLine.h"

#include "support/LaunchTargetText.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct ParseRow
{
    std::u16string line;
    int parsed;
    std::u16string kind;
    bool reply;
    int ids;
    std::u16string senderId;
    std::u16string senderName;
    std::u16string recipient;
};

void PrintTo(const ParseRow& row, std::ostream* out)
{
    *out << testing::PrintToString(row.line);
}

ParseRow Refused(std::u16string line)
{
    return ParseRow{std::move(line), 0, u"", false, 0, u"", u"", u""};
}

class NotificationLineParse : public testing::TestWithParam<ParseRow>
{};

TEST_P(NotificationLineParse, TakesTheFieldsAndChecksThem)
{
    const ParseRow& row = GetParam();
    CNotificationLine line;
    ASSERT_EQ(line.Parse(CString(row.line)), row.parsed) << ToUtf8(row.line);
    if (row.parsed == 0) {
        return;
    }
    EXPECT_EQ(line.GetKind(), CString(row.kind));
    EXPECT_EQ(line.IsReply(), row.reply);
    EXPECT_EQ(line.GetIds().GetSize(), row.ids);
    EXPECT_EQ(line.GetSenderId(), CString(row.senderId));
    EXPECT_EQ(line.GetSenderName(), CString(row.senderName));
    EXPECT_EQ(line.GetRecipientId(), CString(row.recipient));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, NotificationLineParse,
    testing::Values(
        // The final "|" stays in the recipient's field, and only 8 characters of it count.
        ParseRow{u"HY|V|1|m1;홍길동|12345678|", 1, u"V", false, 1, u"m1", u"홍길동", u"12345678"},
        ParseRow{u"HY|D;R|1;2;3;4|a;b|1234567890", 1, u"D", true, 4, u"a", u"b", u"12345678"},
        ParseRow{u"HY|V;|1|a;b|12345678", 1, u"V", false, 1, u"a", u"b", u"12345678"},
        // A mark at the start is part of the kind.
        ParseRow{u"HY|;R|1|a;b|12345678", 1, u";R", false, 1, u"a", u"b", u"12345678"},
        ParseRow{u"HY|V|1|홍길동|12345678", 1, u"V", false, 1, u"", u"홍길동", u"12345678"},
        ParseRow{u"HY|V|1|;홍길동|12345678", 1, u"V", false, 1, u"", u"홍길동", u"12345678"},
        ParseRow{u"IE|B||a1;친구|12345678|more|fields", 1, u"B", false, 0, u"a1", u"친구", u"12345678"},
        // The start-up line still has the sender's prefix: it only lengthens the first field.
        ParseRow{u"0123456789ABCDEFHY|V|1|a;b|12345678", 1, u"V", false, 1, u"a", u"b", u"12345678"},
        // Missing fields.
        Refused(u"HY|V|1|a;b"), Refused(u"HY|V|1|a;b|"), Refused(u""),
        // The recipient must be an id.
        Refused(u"HY|V|1|a;b||"), Refused(u"HY|V|1|a;b|../x"),
        // Ids with path and query characters, or room for a second request line.
        Refused(u"HY|P;R|o/../x;1;2|a;b|12345678"), Refused(u"HY|P;R|o;1?x=1;2|a;b|12345678"),
        Refused(u"HY|P;R|o;1;2#f|a;b|12345678"), Refused(u"HY|P;R|o%2F;1;2|a;b|12345678"),
        Refused(u"HY|V|1|a b;n|12345678"), Refused(u"HY|V|1\r\nX: y|a;b|12345678"),
        // A name that is not text, or not in the encoding it claimed.
        Refused(u"HY|V|1|a;b\nc|12345678"), Refused(u"HY|V|1|a;b\uFFFD|12345678"),
        // Too long as a whole, or in one part.
        Refused(u"HY|V|1|a;b|12345678|" + std::u16string(600, u'x')),
        Refused(u"HY|V|" + std::u16string(65, u'1') + u"|a;b|12345678"),
        Refused(u"HY|V|1|a;" + std::u16string(65, u'김') + u"|12345678")));

struct TargetRow
{
    std::u16string line;
    std::u16string question; // empty: the line does not qualify
    std::string target;
};

void PrintTo(const TargetRow& row, std::ostream* out)
{
    *out << testing::PrintToString(row.line);
}

class NotificationLineTarget : public testing::TestWithParam<TargetRow>
{};

TEST_P(NotificationLineTarget, AsksAndOpensByServiceKindAndReply)
{
    const TargetRow& row = GetParam();
    CNotificationLine line;
    ASSERT_EQ(line.Parse(CString(row.line)), 1) << ToUtf8(row.line);
    CString question;
    EXPECT_EQ(line.GetQuestion(&question), !row.question.empty());
    EXPECT_EQ(question, CString(row.question));
    CLaunchArgs args;
    EXPECT_EQ(DescribeLaunchTarget(line.Resolve(args, 2026)), row.target);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, NotificationLineTarget,
    testing::Values(
        TargetRow{u"HY|V|1|m1;홍길동|12345678|", u"홍길동님이 방명록을 남기셨습니다.확인하시겠습니까?\n\n",
                  "CGuestbookNewsScreen"},
        TargetRow{u"BL|V;R|1|m1;홍길동|12345678",
                  u"홍길동님이 방명록 댓글을 남기셨습니다.확인하시겠습니까?\n", "CNewCommentsScreen"},
        TargetRow{u"HY|P;R|own;7;9|m1;박|12345678", u"박님이 사진첩 댓글을 남기셨습니다.확인하시겠습니까?\n",
                  "CPhotoCommentsScreen item kind=5 owner=own folder=7 item=9"},
        // A photo line without the reply mark never qualifies.
        TargetRow{u"HY|P|own;7;9|m1;박|12345678", u"", ""},
        TargetRow{u"HY|D|own;x;3;44|m1;이|12345678",
                  u"이님이 다이어리 새글을 남기셨습니다.확인하시겠습니까?\n",
                  "CDiaryListScreen list kind=35 owner=own name= folder=3 item=44"},
        TargetRow{u"HY|D;R|own;x;3;44|m1;이|12345678",
                  u"이님이 다이어리 댓글을 남기셨습니다.확인하시겠습니까?\n",
                  "CDiaryItemScreen diary owner=own folder=3 item=44 page=0 date="},
        // The ids a target uses must be there and not empty.
        TargetRow{u"HY|D;R|own;x;3|m1;이|12345678", u"", ""},
        TargetRow{u"HY|D;R|own;x;;44|m1;이|12345678", u"", ""}, TargetRow{u"BL|V|1|m1;최|12345678", u"", ""},
        TargetRow{u"BL|B|ablog;1|m1;최|12345678", u"", ""},
        TargetRow{u"BL|B|ablog;1;2;55|m1;최|12345678",
                  u"최님이 블로그에 새글을 남기셨습니다.확인하시겠습니까?\n",
                  "CBlogPostScreen post kind=56 owner=ablog post=55 text3="},
        TargetRow{u"BL|B;R|ablog;1;2;55|m1;최|12345678",
                  u"최님이 블로그에 댓글을 남기셨습니다.확인하시겠습니까?\n",
                  "CBlogPostScreen item kind=60 owner=ablog folder= item=55"},
        TargetRow{u"IE|B||afriend;친구|12345678",
                  u"이음 친구님의 생일 1일전입니다.방명록에 축하 인사를 남겨보세요.\n",
                  "CBlogGuestbookScreen post kind=54 owner=afriend post= text3=친구"},
        TargetRow{u"IE|B||friend;친구|12345678",
                  u"이음 친구님의 생일 1일전입니다.방명록에 축하 인사를 남겨보세요.\n",
                  "CGuestbookScreen guestbook kind=13 owner=friend name=친구 year=2026"},
        // A birthday without the friend's id has no guestbook to open.
        TargetRow{u"IE|B||친구|12345678", u"", ""},
        TargetRow{u"IE|R||m2;요청|12345678", u"요청님이 이음신청/변경을 요청하셨습니다. 확인하시겠습니까?\n",
                  "CreateHomeScreen"},
        // Kinds and services nobody knows ask nothing and open nothing.
        TargetRow{u"IE|Z||m2;x|12345678", u"", ""}, TargetRow{u"XX|V|1|m2;x|12345678", u"", ""},
        // A name with a format directive is shown as it is.
        TargetRow{u"HY|V|1|m1;%s%n|12345678", u"%s%n님이 방명록을 남기셨습니다.확인하시겠습니까?\n\n",
                  "CGuestbookNewsScreen"}));

TEST(NotificationLineTarget, ALaterLineRefillsTheSameArguments)
{
    CLaunchArgs args;
    CNotificationLine photo;
    ASSERT_EQ(photo.Parse(u"HY|P;R|own;7;9|m1;박|12345678"), 1);
    ASSERT_EQ(photo.Resolve(args, 2026).argument, &args.boardItem);
    CNotificationLine comment;
    ASSERT_EQ(comment.Parse(u"BL|B;R|ablog;1;2;55|m1;최|12345678"), 1);
    const CLaunchTarget target = comment.Resolve(args, 2026);
    ASSERT_EQ(target.argument, &args.boardItem);
    EXPECT_EQ(args.boardItem.m_kind, 60);
    EXPECT_EQ(args.boardItem.m_itemNo, CString(u"55"));
    // Clear keeps the folder of the earlier opening, as every opener of the argument expects.
    EXPECT_EQ(args.boardItem.m_folderNo, CString(u"7"));
}

} // namespace
