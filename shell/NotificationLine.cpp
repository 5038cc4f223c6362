/*
 * Turns one notification line into a question for the member and a screen to open. Parse splits
 * the line into the members; GetQuestion and Resolve then look up the same table row and test the
 * ids with HasIdsFor, so a line that gets a question also gets a screen. Neither looks at Parse's
 * result, so a caller checks for 1 first. Resolve writes into the caller's CLaunchArgs and returns
 * a pointer into it, so those args must outlive the target.
 */
#include "shell/NotificationLine.h"
#include "shell/BlogId.h"
#include "shell/NavKinds.h"

#include "shell/LaunchText.h"

namespace {

enum class EFill
{
    None,
    PhotoComments,
    DiaryList,
    DiaryItem,
    BlogPost,
    BlogComment,
    Birthday,
};

constexpr int kEither = -1;

} // namespace

// One table row. It is declared in the class's public part so that the file-local table below can
// name it, while its layout stays in this file.
struct CNotificationLine::CRow
{
    const WCHAR* service;
    const WCHAR* kind;
    int reply;             // 0, 1 or kEither
    int idsNeeded;         // the id list holds at least this many
    unsigned usedIds;      // bit i: ids[i] goes into the argument and must not be empty
    bool needsSender;      // the sender id names the page opened
    const WCHAR* question; // null: the line does not qualify
    ELaunchScreen screen;
    EFill fill;
};

namespace {

using CRow = CNotificationLine::CRow;

// The usedIds masks mirror the GetId calls in Resolve and have to change with them: 0x7 covers ids
// 0 to 2, 0x9 covers 0 and 3, and 0xD (binary 1101) covers 0, 2 and 3, while id 1 may be empty. No
// two rows match the same line, so their order does not matter.
const CRow kRows[] = {
    {u"HY", u"V", 0, 1, 0, false, u"%s님이 방명록을 남기셨습니다.확인하시겠습니까?\n\n",
     ELaunchScreen::GuestbookNews, EFill::None},
    {u"HY", u"V", 1, 1, 0, false, u"%s님이 방명록 댓글을 남기셨습니다.확인하시겠습니까?\n\n",
     ELaunchScreen::NewComments, EFill::None},
    {u"HY", u"P", 1, 3, 0x7, false, u"%s님이 사진첩 댓글을 남기셨습니다.확인하시겠습니까?\n",
     ELaunchScreen::PhotoComments, EFill::PhotoComments},
    {u"HY", u"P", 0, 0, 0, false, nullptr, ELaunchScreen::None, EFill::None},
    {u"HY", u"D", 0, 4, 0xD, false, u"%s님이 다이어리 새글을 남기셨습니다.확인하시겠습니까?\n",
     ELaunchScreen::DiaryList, EFill::DiaryList},
    {u"HY", u"D", 1, 4, 0xD, false, u"%s님이 다이어리 댓글을 남기셨습니다.확인하시겠습니까?\n",
     ELaunchScreen::DiaryItem, EFill::DiaryItem},
    {u"BL", u"V", 0, 2, 0, false, u"%s님이 방명록을 남기셨습니다.확인하시겠습니까?\n",
     ELaunchScreen::GuestbookNews, EFill::None},
    {u"BL", u"V", 1, 1, 0, false, u"%s님이 방명록 댓글을 남기셨습니다.확인하시겠습니까?\n",
     ELaunchScreen::NewComments, EFill::None},
    {u"BL", u"B", 0, 4, 0x9, false, u"%s님이 블로그에 새글을 남기셨습니다.확인하시겠습니까?\n",
     ELaunchScreen::BlogPost, EFill::BlogPost},
    {u"BL", u"B", 1, 4, 0x9, false, u"%s님이 블로그에 댓글을 남기셨습니다.확인하시겠습니까?\n",
     ELaunchScreen::BlogPost, EFill::BlogComment},
    {u"IE", u"B", kEither, 0, 0, true, u"이음 %s님의 생일 1일전입니다.방명록에 축하 인사를 남겨보세요.\n",
     ELaunchScreen::Guestbook, EFill::Birthday},
    {u"IE", u"R", kEither, 0, 0, false, u"%s님이 이음신청/변경을 요청하셨습니다. 확인하시겠습니까?\n",
     ELaunchScreen::HomeFactory, EFill::None},
};

} // namespace

int CNotificationLine::Parse(const CString& line)
{
    m_reply = false;
    // Split before the checks, so GetFieldCount tells the number of fields even for a line that is
    // turned down.
    m_fields = SplitLaunchField(line, u'|');
    if (!IsLaunchLine(line) || m_fields.GetSize() < 1) {
        return 0;
    }
    m_service = m_fields[0];
    if (m_fields.GetSize() < 2) {
        return 0;
    }
    TakeKind(m_fields[1]);
    if (m_fields.GetSize() < 3) {
        return 0;
    }
    m_ids = SplitLaunchField(m_fields[2], u';');
    if (m_fields.GetSize() < 4) {
        return 0;
    }
    TakeSender(m_fields[3]);
    if (m_fields.GetSize() < kFieldCount) {
        return 0;
    }
    // Characters after the eighth are dropped before CheckTexts runs, so they cannot make that
    // check fail.
    m_recipientId = m_fields[4].Left(kRecipientLength);
    return CheckTexts() ? 1 : 0;
}

void CNotificationLine::TakeKind(const CString& field)
{
    const int mark = field.Find(u';');
    // "V;R" gives kind V and a reply, "V;N" gives kind V and no reply. A field that starts with
    // the semicolon is kept whole, and no table row has such a kind.
    if (mark > 0) {
        m_kind = field.Left(mark);
        m_reply = field[field.GetLength() - 1] == u'R';
    } else {
        m_kind = field;
    }
}

void CNotificationLine::TakeSender(const CString& field)
{
    const int mark = field.Find(u';');
    // Unlike in TakeKind, a mark at position 0 counts: ";abc" gives an empty id and the name abc.
    // The name takes everything after the first mark, so further semicolons stay in it.
    if (mark < 0) {
        m_senderId.Empty();
        m_senderName = field;
        return;
    }
    m_senderId = field.Left(mark);
    m_senderName = field.Mid(mark + 1);
}

bool CNotificationLine::CheckTexts() const
{
    // Empty ids pass here because whether one matters depends on the row; HasIdsFor rejects those
    // a target needs.
    if (!IsLaunchId(m_recipientId) || !IsLaunchIdOrEmpty(m_senderId) || !IsLaunchName(m_senderName)) {
        return false;
    }
    for (int i = 0; i < m_ids.GetSize(); ++i) {
        if (!IsLaunchIdOrEmpty(m_ids[i])) {
            return false;
        }
    }
    return true;
}

const CNotificationLine::CRow* CNotificationLine::FindRow() const
{
    for (const CRow& row : kRows) {
        if (m_service == row.service && m_kind == row.kind &&
            (row.reply == kEither || row.reply == (m_reply ? 1 : 0))) {
            return &row;
        }
    }
    return nullptr;
}

const CString& CNotificationLine::GetId(int index) const
{
    // Gives the returned reference something to refer to when the list is too short; a plain local
    // would dangle.
    static const CString kNone;
    return index < m_ids.GetSize() ? m_ids[index] : kNone;
}

bool CNotificationLine::HasIdsFor(const CRow& row) const
{
    // Count and mask are separate tests: the guestbook rows ask for one or two ids but use none,
    // so these may be empty.
    if (m_ids.GetSize() < row.idsNeeded || (row.needsSender && m_senderId.IsEmpty())) {
        return false;
    }
    for (int i = 0; i < 32; ++i) {
        if ((row.usedIds & (1u << i)) != 0 && GetId(i).IsEmpty()) {
            return false;
        }
    }
    return true;
}

bool CNotificationLine::GetQuestion(CString* question) const
{
    const CRow* row = FindRow();
    if (row == nullptr || row->question == nullptr || !HasIdsFor(*row)) {
        return false;
    }
    // A null pointer asks just whether the line qualifies.
    if (question != nullptr) {
        question->Format(row->question, m_senderName.GetString());
    }
    return true;
}

CLaunchTarget CNotificationLine::Resolve(CLaunchArgs& args, int year) const
{
    const CRow* row = FindRow();
    if (row == nullptr || row->question == nullptr || !HasIdsFor(*row)) {
        return {};
    }
    CLaunchTarget target{row->screen, nullptr};
    switch (row->fill) {
    case EFill::None:
        break;
    case EFill::PhotoComments: {
        CBoardItemArg& item = args.boardItem;
        item.m_kind = NAVKIND_COMMENT_NEWS;
        item.m_ownerId = GetId(0);
        item.m_folderNo = GetId(1);
        item.m_itemNo = GetId(2);
        item.m_ownerName.Empty();
        target.argument = &item;
        break;
    }
    case EFill::DiaryList: {
        CBoardListArg& list = args.boardList;
        list.Clear();
        list.m_kind = NAVKIND_DIARY_LIST;
        list.m_ownerId = GetId(0);
        list.m_ownerName.Empty();
        list.m_folderNo = GetId(2);
        list.m_itemNo = GetId(3);
        target.argument = &list;
        break;
    }
    case EFill::DiaryItem: {
        CDiaryItemArg& diary = args.diaryItem;
        diary.Clear();
        diary.m_ownerId = GetId(0);
        diary.m_folderNo = GetId(2);
        diary.m_itemNo = GetId(3);
        diary.m_commentPage = u"0";
        target.argument = &diary;
        break;
    }
    case EFill::BlogPost: {
        CBlogPostArg& post = args.blogPost;
        post.Clear();
        post.m_kind = NAVKIND_BLOG_POST;
        post.m_ownerId = GetId(0);
        post.m_postNo = GetId(3);
        target.argument = &post;
        break;
    }
    case EFill::BlogComment: {
        CBoardItemArg& item = args.boardItem;
        item.Clear();
        item.m_kind = NAVKIND_BLOG_COMMENT_REPLY;
        item.m_ownerId = GetId(0);
        item.m_itemNo = GetId(3);
        item.m_photoTitle.Empty();
        item.m_photoText.Empty();
        item.m_ownerName.Empty();
        item.m_listText.Empty();
        target.argument = &item;
        break;
    }
    case EFill::Birthday:
        // The table's Guestbook screen holds for a sender id that is not a blog id; a blog id
        // switches to BlogGuestbook, and the year is then not passed on.
        if (IsBlogId(m_senderId)) {
            CBlogPostArg& post = args.blogPost;
            post.m_kind = NAVKIND_BLOG;
            post.m_ownerId = m_senderId;
            post.m_ownerName = m_senderName;
            post.m_ownerHomeId.Empty();
            target = {ELaunchScreen::BlogGuestbook, &post};
        } else {
            CGuestbookArg& guestbook = args.guestbook;
            guestbook.m_kind = NAVKIND_FROM_CONTENT;
            guestbook.m_ownerId = m_senderId;
            guestbook.m_ownerName = m_senderName;
            guestbook.m_year = year;
            target.argument = &guestbook;
        }
        break;
    }
    return target;
}
