// The openings a launch reads from the shell's arguments: the kind the shell gives each target
// becomes the screen's own, every other kind none of the screen's, and the fields the shell fills
// reach the opening.
#include "app/LaunchOpenings.h"

#include "shell/BlogHomeArg.h"
#include "shell/BlogPostArg.h"
#include "shell/BoardItemArg.h"
#include "shell/BoardListArg.h"
#include "shell/DiaryItemArg.h"
#include "shell/GuestbookArg.h"
#include "shell/HmydHomeArg.h"
#include "shell/NavKinds.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// One launch target: its argument filled for an owner with the kind, read back as the opening's
// kind and owner; how the target reads a kind it is not launched with.
struct SLaunchCase
{
    const char* name;
    ENavKind launchedWith;
    std::function<std::string(int kind)> read;
    const char* otherKindRead = "0 seoyeon";
};

std::string KindAndOwner(int kind, const CString& owner)
{
    return std::to_string(kind) + " " + ToUtf8(owner.Str());
}

template <class TArg>
TArg Argument(int kind)
{
    TArg argument;
    argument.m_kind = kind;
    argument.m_ownerId = u"seoyeon";
    return argument;
}

// The owner an opening names: its own, or its photo's.
template <class TOpening>
const CString& OwnerOf(const TOpening& opening)
{
    if constexpr (requires { opening.key.ownerId; }) {
        return opening.key.ownerId;
    } else {
        return opening.ownerId;
    }
}

// Reads the opening the launch makes of the target's argument.
template <class TArg, class TOpening>
std::function<std::string(int kind)> Reader(TOpening (*launched)(const CNavArg*))
{
    return [launched](int kind) {
        const TArg argument = Argument<TArg>(kind);
        const TOpening opening = launched(&argument);
        return KindAndOwner(NavKind(opening.kind), OwnerOf(opening));
    };
}

const SLaunchCase kLaunches[] = {
    {"home", NAVKIND_HOME_DEEP_LINK, Reader<CHmydHomeArg>(&LaunchedHomeOpening)},
    {"guestbook", NAVKIND_FROM_CONTENT, Reader<CGuestbookArg>(&LaunchedGuestbookOpening)},
    {"blog home", NAVKIND_BLOG, Reader<CBlogHomeArg>(&LaunchedBlogHomeOpening)},
    {"blog guestbook", NAVKIND_BLOG, Reader<CBlogPostArg>(&LaunchedBlogGuestbookOpening)},
    // The photo's kind is its opening's type: launched with another kind, there is no opening.
    {"photo", NAVKIND_BY_ID,
     [](int kind) {
         const CBoardItemArg argument = Argument<CBoardItemArg>(kind);
         const auto opening = LaunchedPhotoOpening(&argument);
         return opening.has_value() ? KindAndOwner(NavKind(EPhotoItemKind::ById), opening->key.ownerId)
                                    : "none";
     },
     "none"},
    {"photo comments", NAVKIND_COMMENT_NEWS, Reader<CBoardItemArg>(&LaunchedCommentsOpening)},
    {"diary list", NAVKIND_DIARY_LIST,
     [](int kind) {
         const CBoardListArg argument = Argument<CBoardListArg>(kind);
         const std::optional<SDiaryListOpening> opening = LaunchedDiaryListOpening(&argument);
         return opening.has_value() ? KindAndOwner(NavKind(opening->kind), opening->ownerId) : "none";
     }},
};

// The screen's kind keeps the number the line or the link carries; a kind the shell never gives
// that target (here the numbers of every other target) is no kind of the screen's, which the
// screen refuses.
TEST(LaunchOpenings, TheShellsKindForATargetIsTheScreensAndNoOtherIs)
{
    for (const SLaunchCase& launch : kLaunches) {
        SCOPED_TRACE(launch.name);
        EXPECT_EQ(launch.read(launch.launchedWith), std::to_string(launch.launchedWith) + " seoyeon");
        for (const SLaunchCase& other : kLaunches) {
            if (other.launchedWith != launch.launchedWith) {
                EXPECT_EQ(launch.read(other.launchedWith), launch.otherKindRead)
                    << "kind " << other.launchedWith;
            }
        }
    }
}

// An argument of another type names nothing: each screen's empty opening, or no screen at all.
TEST(LaunchOpenings, AnArgumentOfAnotherTypeNamesNothing)
{
    const CHmydHomeArg home = Argument<CHmydHomeArg>(NAVKIND_HOME_DEEP_LINK);
    const CBoardItemArg photo = Argument<CBoardItemArg>(NAVKIND_BY_ID);
    EXPECT_TRUE(LaunchedGuestbookOpening(&home).ownerId.IsEmpty());
    EXPECT_TRUE(LaunchedBlogHomeOpening(&home).ownerId.IsEmpty());
    EXPECT_FALSE(LaunchedPhotoOpening(&home).has_value());
    EXPECT_TRUE(LaunchedHomeOpening(&photo).ownerId.IsEmpty());
    EXPECT_EQ(NavKind(LaunchedHomeOpening(nullptr).kind), 0);
    EXPECT_FALSE(LaunchedDiaryListOpening(&photo).has_value());
    EXPECT_FALSE(LaunchedDiaryItemOpening(&photo).has_value());
    EXPECT_FALSE(LaunchedDiaryItemOpening(nullptr).has_value());
}

// A post opens from a post's line or link whatever its kind, and from a comment reply's line; any
// other board item names no post.
TEST(LaunchOpenings, APostOpensFromAPostOrACommentReply)
{
    CBlogPostArg post = Argument<CBlogPostArg>(NAVKIND_BLOG_POST);
    post.m_ownerId = u"aseoyeon";
    post.m_postNo = u"12";
    SBlogPostOpening opening = LaunchedBlogPostOpening(&post);
    EXPECT_EQ(opening.kind, EBlogPostKind::Post);
    EXPECT_EQ(ToUtf8(opening.blogId.Str()) + "/" + ToUtf8(opening.postNo.Str()), "aseoyeon/12");

    CBoardItemArg reply = Argument<CBoardItemArg>(NAVKIND_BLOG_COMMENT_REPLY);
    reply.m_ownerId = u"ajunho";
    reply.m_itemNo = u"7";
    reply.m_listText = u"junho";
    opening = LaunchedBlogPostOpening(&reply);
    EXPECT_EQ(opening.kind, EBlogPostKind::FromCommentReply);
    EXPECT_EQ(ToUtf8(opening.blogId.Str()) + "/" + ToUtf8(opening.postNo.Str()) + " " +
                  ToUtf8(opening.ownerHomeId.Str()),
              "ajunho/7 junho");

    reply.m_kind = NAVKIND_COMMENT_NEWS;
    opening = LaunchedBlogPostOpening(&reply);
    EXPECT_TRUE(opening.blogId.IsEmpty() && opening.postNo.IsEmpty());
}

// What the lines fill beyond the owner reaches the opening: the birthday's year, the photo's
// folder and number, the diary entry's comment page (a decimal text) and its codes.
TEST(LaunchOpenings, TheFieldsALineFillsReachTheOpening)
{
    CGuestbookArg birthday = Argument<CGuestbookArg>(NAVKIND_FROM_CONTENT);
    birthday.m_ownerName = u"박서연";
    birthday.m_year = 2024;
    const SGuestbookOpening guestbook = LaunchedGuestbookOpening(&birthday);
    EXPECT_EQ(ToUtf8(guestbook.ownerName.Str()), "박서연");
    EXPECT_EQ(guestbook.year, 2024);

    CBoardItemArg photo = Argument<CBoardItemArg>(NAVKIND_COMMENT_NEWS);
    photo.m_folderNo = u"7";
    photo.m_itemNo = u"31";
    const SPhotoCommentsOpening comments = LaunchedCommentsOpening(&photo);
    EXPECT_EQ(ToUtf8(comments.key.folderNo.Str()) + "/" + ToUtf8(comments.key.itemNo.Str()), "7/31");

    CDiaryItemArg entry;
    entry.m_ownerId = u"seoyeon";
    entry.m_itemNo = u"5";
    entry.m_commentPage = u"2";
    entry.m_faceCode = 3;
    const std::optional<SDiaryItemOpening> diary = LaunchedDiaryItemOpening(&entry);
    ASSERT_TRUE(diary.has_value());
    EXPECT_EQ(ToUtf8(diary->itemNo.Str()), "5");
    EXPECT_EQ(diary->commentPage, 2);
    EXPECT_EQ(diary->faceCode, 3);
}

} // namespace
