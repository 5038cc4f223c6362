// The shell's navigation arguments: what Clear resets and what a refilled argument keeps.
#include "shell/BlogHomeArg.h"
#include "shell/BlogPostArg.h"
#include "shell/BoardItemArg.h"
#include "shell/BoardListArg.h"
#include "shell/DiaryItemArg.h"
#include "shell/GuestbookArg.h"
#include "shell/HmydHomeArg.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

namespace {

// T is deduced from the argument and from the list alike, so each listed member has to be declared
// in T itself; a pointer to a member inherited from a base has the base's type and the call would
// not compile.
template <typename T>
void FillTexts(T& argument, std::initializer_list<CString T::*> texts)
{
    for (CString T::*text : texts) {
        argument.*text = u"x";
    }
}

TEST(NavigationArgs, BoardItemClearResetsOnlyTheItemThePictureAndTheListValues)
{
    CBoardItemArg argument;
    EXPECT_EQ(argument.m_page, 1);
    EXPECT_EQ(argument.m_listNumber, 1);
    EXPECT_TRUE(argument.m_ownerId.IsEmpty());

    // The one list serves both to fill the texts and to check them after Clear, so a text added
    // here is covered on both sides. m_itemNo stays out because Clear empties it.
    const auto kept = {
        &CBoardItemArg::m_ownerId,   &CBoardItemArg::m_folderNo,     &CBoardItemArg::m_folderName,
        &CBoardItemArg::m_photoPath, &CBoardItemArg::m_photoTitle,   &CBoardItemArg::m_photoText,
        &CBoardItemArg::m_ownerName, &CBoardItemArg::m_listFolderNo, &CBoardItemArg::m_listText};
    FillTexts(argument, kept);
    argument.m_itemNo = u"77";
    const BYTE picture[] = {1, 2, 3};
    argument.m_photoBytes = picture;
    const auto values = {&CBoardItemArg::m_photoSize, &CBoardItemArg::m_page, &CBoardItemArg::m_listNumber,
                         &CBoardItemArg::m_pageGiven, &CBoardItemArg::m_uploadMark};
    // 9 is neither 0 nor 1, the two values Clear gives these fields, so a field that it skipped
    // would still hold 9 and fail below.
    for (int CBoardItemArg::*value : values) {
        argument.*value = 9;
    }
    argument.m_kind = 12;

    // Called through the base, Clear has to be virtual to reach the fields of CBoardItemArg; the
    // checks below fail if only a base version runs.
    CNavArg* base = &argument;
    base->Clear();
    // What stays here is carried into the next opening: an opener that reuses the argument finds
    // the old folder, owner and photo texts unless it sets them again.
    for (CString CBoardItemArg::*text : kept) {
        EXPECT_EQ(argument.*text, CString(u"x"));
    }
    EXPECT_TRUE(argument.m_itemNo.IsEmpty());
    EXPECT_EQ(argument.m_photoBytes, nullptr);
    EXPECT_EQ(argument.m_page, 1);
    EXPECT_EQ(argument.m_listNumber, 1);
    // m_page and m_listNumber are missing from this list because they go back to 1, not 0.
    for (int CBoardItemArg::*value :
         {&CBoardItemArg::m_photoSize, &CBoardItemArg::m_pageGiven, &CBoardItemArg::m_uploadMark}) {
        EXPECT_EQ(argument.*value, 0);
    }
    EXPECT_EQ(argument.m_kind, 12); // the opener's business
}

// Unlike the board item argument, this one keeps no owner or folder text across Clear.
TEST(NavigationArgs, BoardListClearEmptiesEveryTextAndStartsAtTheFirstPage)
{
    CBoardListArg argument;
    FillTexts(argument, {&CBoardListArg::m_ownerId, &CBoardListArg::m_ownerName, &CBoardListArg::m_itemNo,
                         &CBoardListArg::m_folderNo, &CBoardListArg::m_folderName});
    argument.m_page = argument.m_restore = 4;
    argument.m_folderNew = argument.m_folderSecret = argument.m_folderOpen = 4;
    // The cast is to a reference, so Clear works on this very object; a cast to a value would
    // clear a copy.
    static_cast<CNavArg&>(argument).Clear();
    for (const CString* text : {&argument.m_ownerId, &argument.m_ownerName, &argument.m_itemNo,
                                &argument.m_folderNo, &argument.m_folderName}) {
        EXPECT_TRUE(text->IsEmpty());
    }
    EXPECT_EQ(argument.m_page, 1);
    // This list copies the numbers, which works because it is built after Clear; the texts above
    // are checked through pointers instead.
    for (int value :
         {argument.m_restore, argument.m_folderNew, argument.m_folderSecret, argument.m_folderOpen}) {
        EXPECT_EQ(value, 0);
    }
}

TEST(NavigationArgs, HomeAndBlogPostClearEverything)
{
    CHmydHomeArg home;
    home.m_ownerId = u"a1";
    static_cast<CNavArg&>(home).Clear();
    EXPECT_TRUE(home.m_ownerId.IsEmpty());

    CBlogPostArg post;
    post.m_ownerId = post.m_postNo = post.m_ownerName = post.m_ownerHomeId = post.m_menuNo = u"p";
    static_cast<CNavArg&>(post).Clear();
    EXPECT_TRUE(post.m_ownerId.IsEmpty() && post.m_postNo.IsEmpty() && post.m_ownerName.IsEmpty() &&
                post.m_ownerHomeId.IsEmpty() && post.m_menuNo.IsEmpty());
}

// Arguments whose kind is the opener's: Clear empties the rest and keeps the kind, so a reused
// argument gets its kind set for every opening.
TEST(NavigationArgs, BlogHomeGuestbookAndDiaryItemClearKeepTheKind)
{
    CBlogHomeArg blog;
    EXPECT_TRUE(blog.m_ownerId.IsEmpty());
    // A kind other than 0 shows that it was kept, since 0 is what Clear gives other numbers, such
    // as the guestbook's year.
    blog.m_kind = 54;
    blog.m_ownerId = u"b";
    static_cast<CNavArg&>(blog).Clear();
    EXPECT_TRUE(blog.m_ownerId.IsEmpty());
    EXPECT_EQ(blog.m_kind, 54);

    CGuestbookArg guestbook;
    guestbook.m_kind = 13;
    guestbook.m_ownerId = guestbook.m_ownerName = u"g";
    // The year does not survive as the kind does: 2026 becomes 0, so it has to be given again
    // after each Clear.
    guestbook.m_year = 2026;
    static_cast<CNavArg&>(guestbook).Clear();
    EXPECT_TRUE(guestbook.m_ownerId.IsEmpty() && guestbook.m_ownerName.IsEmpty());
    EXPECT_EQ(guestbook.m_year, 0);
    EXPECT_EQ(guestbook.m_kind, 13);

    CDiaryItemArg diary;
    diary.m_kind = 7;
    // The comment page is a text here, so Clear leaves it empty rather than at a first page of 1.
    diary.m_ownerId = diary.m_folderNo = diary.m_itemNo = diary.m_commentPage = u"d";
    diary.m_ownerName = diary.m_diaryDate = diary.m_content = u"d";
    diary.m_faceCode = diary.m_weatherCode = 4;
    static_cast<CNavArg&>(diary).Clear();
    for (const CString* text : {&diary.m_ownerId, &diary.m_folderNo, &diary.m_itemNo, &diary.m_commentPage,
                                &diary.m_ownerName, &diary.m_diaryDate, &diary.m_content}) {
        EXPECT_TRUE(text->IsEmpty());
    }
    EXPECT_EQ(diary.m_faceCode, 0);
    EXPECT_EQ(diary.m_weatherCode, 0);
    EXPECT_EQ(diary.m_kind, 7);
}

} // namespace
