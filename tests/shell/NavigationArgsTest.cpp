// The shell's navigation arguments: what Clear resets and what a refilled argument keeps.
#include "shell/BlogBoardArg.h"
#include "shell/BlogFolderArg.h"
#include "shell/BlogHomeArg.h"
#include "shell/BlogPhotoArg.h"
#include "shell/BlogPostArg.h"
#include "shell/BoardItemArg.h"
#include "shell/BoardListArg.h"
#include "shell/DiaryItemArg.h"
#include "shell/GuestbookArg.h"
#include "shell/HmydHomeArg.h"
#include "shell/IeumListArg.h"
#include "shell/ServiceBlockArg.h"

#include "service/xml/HomeMainResult.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

namespace {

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
    for (int CBoardItemArg::*value : values) {
        argument.*value = 9;
    }
    argument.m_kind = 12;

    CNavArg* base = &argument;
    base->Clear();
    for (CString CBoardItemArg::*text : kept) {
        EXPECT_EQ(argument.*text, CString(u"x"));
    }
    EXPECT_TRUE(argument.m_itemNo.IsEmpty());
    EXPECT_EQ(argument.m_photoBytes, nullptr);
    EXPECT_EQ(argument.m_page, 1);
    EXPECT_EQ(argument.m_listNumber, 1);
    for (int CBoardItemArg::*value :
         {&CBoardItemArg::m_photoSize, &CBoardItemArg::m_pageGiven, &CBoardItemArg::m_uploadMark}) {
        EXPECT_EQ(argument.*value, 0);
    }
    EXPECT_EQ(argument.m_kind, 12); // the opener's business
}

TEST(NavigationArgs, BoardListClearEmptiesEveryTextAndStartsAtTheFirstPage)
{
    CBoardListArg argument;
    FillTexts(argument, {&CBoardListArg::m_ownerId, &CBoardListArg::m_ownerName, &CBoardListArg::m_itemNo,
                         &CBoardListArg::m_folderNo, &CBoardListArg::m_folderName});
    argument.m_page = argument.m_restore = 4;
    argument.m_folderNew = argument.m_folderSecret = argument.m_folderOpen = 4;
    static_cast<CNavArg&>(argument).Clear();
    for (const CString* text : {&argument.m_ownerId, &argument.m_ownerName, &argument.m_itemNo,
                                &argument.m_folderNo, &argument.m_folderName}) {
        EXPECT_TRUE(text->IsEmpty());
    }
    EXPECT_EQ(argument.m_page, 1);
    for (int value :
         {argument.m_restore, argument.m_folderNew, argument.m_folderSecret, argument.m_folderOpen}) {
        EXPECT_EQ(value, 0);
    }
}

TEST(NavigationArgs, HomeServiceBlockAndBlogPostClearEverything)
{
    CHmydHomeArg home;
    home.m_ownerId = u"a1";
    home.m_ownerName = u"t";
    home.m_backArg = &home;
    home.m_homeData = std::make_shared<CHomeMainResult>();
    home.m_backValue = 3;
    static_cast<CNavArg&>(home).Clear();
    EXPECT_TRUE(home.m_ownerId.IsEmpty() && home.m_ownerName.IsEmpty());
    EXPECT_EQ(home.m_backArg, nullptr);
    EXPECT_EQ(home.m_homeData, nullptr);
    EXPECT_EQ(home.m_backValue, 0);

    CServiceBlockArg block;
    block.m_blockCode = u"B1";
    block.m_imagePath = u"http://x/c.jpg";
    static_cast<CNavArg&>(block).Clear();
    EXPECT_TRUE(block.m_blockCode.IsEmpty() && block.m_imagePath.IsEmpty());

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
    EXPECT_TRUE(blog.m_ownerId.IsEmpty() && blog.m_ownerName.IsEmpty() && blog.m_ownerHomeId.IsEmpty());
    EXPECT_EQ(blog.m_backValue, 0);
    blog.m_kind = 54;
    blog.m_ownerId = blog.m_ownerName = blog.m_ownerHomeId = u"b";
    blog.m_backValue = 3;
    static_cast<CNavArg&>(blog).Clear();
    EXPECT_TRUE(blog.m_ownerId.IsEmpty() && blog.m_ownerName.IsEmpty() && blog.m_ownerHomeId.IsEmpty());
    EXPECT_EQ(blog.m_backValue, 0);
    EXPECT_EQ(blog.m_kind, 54);

    CGuestbookArg guestbook;
    guestbook.m_kind = 13;
    guestbook.m_ownerId = guestbook.m_ownerName = guestbook.m_ownerHomeId = u"g";
    guestbook.m_year = 2026;
    guestbook.m_page = 2;
    guestbook.m_writeAtOnce = 1;
    guestbook.m_homeData = std::make_shared<CHomeMainResult>();
    static_cast<CNavArg&>(guestbook).Clear();
    EXPECT_TRUE(guestbook.m_ownerId.IsEmpty() && guestbook.m_ownerName.IsEmpty() &&
                guestbook.m_ownerHomeId.IsEmpty());
    EXPECT_EQ(guestbook.m_year, 0);
    EXPECT_EQ(guestbook.m_page, 0);
    EXPECT_EQ(guestbook.m_writeAtOnce, 0);
    EXPECT_EQ(guestbook.m_homeData, nullptr);
    EXPECT_EQ(guestbook.m_kind, 13);

    CDiaryItemArg diary;
    diary.m_kind = 7;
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

TEST(NavigationArgs, IeumListStartsAtTheFirstPageAndClearKeepsTheKnownGroups)
{
    CIeumListArg list;
    EXPECT_EQ(list.m_group, 0);
    EXPECT_EQ(list.m_page, 1);
    EXPECT_EQ(list.m_firstStripPage, 1); // read by the list even when the opener leaves it
    EXPECT_EQ(list.m_groups.GetSize(), 0);
    CIeumGroup group;
    group.group_number = u"2";
    group.group_name = u"친구";
    list.m_groups.Add(group);
    list.m_kind = 13;
    list.m_group = 2;
    list.m_page = 4;
    list.m_firstStripPage = 0;
    static_cast<CNavArg&>(list).Clear();
    EXPECT_EQ(list.m_group, 0);
    EXPECT_EQ(list.m_page, 1);
    EXPECT_EQ(list.m_firstStripPage, 0);
    ASSERT_EQ(list.m_groups.GetSize(), 1);
    EXPECT_EQ(list.m_groups[0].group_name, CString(u"친구"));
    EXPECT_EQ(list.m_kind, 13);
}

// The blog's boards: Clear asks for the first page of the whole menu (the folder list's page is
// 0) and keeps the kind.
TEST(NavigationArgs, BlogBoardAndFolderClearEveryTextAndResetThePage)
{
    // Two types: a screen tells them apart by their class.
    static_assert(!std::is_same_v<CBlogBoardArg, CBlogFolderArg>);
    CBlogBoardArg board;
    EXPECT_EQ(board.m_page, 1);
    const auto boardTexts = {&CBlogBoardArg::m_ownerId,    &CBlogBoardArg::m_menuNo,
                             &CBlogBoardArg::m_menuName,   &CBlogBoardArg::m_folderNo,
                             &CBlogBoardArg::m_folderName, &CBlogBoardArg::m_ownerName,
                             &CBlogBoardArg::m_ownerHomeId};
    FillTexts(board, boardTexts);
    board.m_page = 7;
    board.m_kind = 64;
    static_cast<CNavArg&>(board).Clear();
    for (CString CBlogBoardArg::*text : boardTexts) {
        EXPECT_TRUE((board.*text).IsEmpty());
    }
    EXPECT_EQ(board.m_page, 1);
    EXPECT_EQ(board.m_kind, 64);

    CBlogFolderArg folder;
    EXPECT_EQ(folder.m_page, 0);
    const auto folderTexts = {&CBlogFolderArg::m_ownerId,    &CBlogFolderArg::m_menuNo,
                              &CBlogFolderArg::m_menuName,   &CBlogFolderArg::m_folderNo,
                              &CBlogFolderArg::m_folderName, &CBlogFolderArg::m_ownerName,
                              &CBlogFolderArg::m_ownerHomeId};
    FillTexts(folder, folderTexts);
    folder.m_page = 3;
    folder.m_kind = 54;
    static_cast<CNavArg&>(folder).Clear();
    for (CString CBlogFolderArg::*text : folderTexts) {
        EXPECT_TRUE((folder.*text).IsEmpty());
    }
    EXPECT_EQ(folder.m_page, 0);
    EXPECT_EQ(folder.m_kind, 54);
}

// A blog photo: Clear names the first page and no return; the post, the picture, the owner name,
// the photo index and the embedded record keep what was stored last.
TEST(NavigationArgs, BlogPhotoClearResetsTheListAndKeepsThePhoto)
{
    CBlogPhotoArg photo;
    EXPECT_EQ(photo.m_page, 1);
    EXPECT_EQ(photo.m_returned, 0);
    const auto cleared = {&CBlogPhotoArg::m_ownerId, &CBlogPhotoArg::m_perPage, &CBlogPhotoArg::m_ownerHomeId,
                          &CBlogPhotoArg::m_menuNo, &CBlogPhotoArg::m_menuName};
    const auto kept = {&CBlogPhotoArg::m_spare1,    &CBlogPhotoArg::m_postNo,
                       &CBlogPhotoArg::m_spare2,    &CBlogPhotoArg::m_postTitle,
                       &CBlogPhotoArg::m_ownerName, &CBlogPhotoArg::m_pictureUrl};
    FillTexts(photo, cleared);
    FillTexts(photo, kept);
    photo.m_page = 4;
    photo.m_returned = 1;
    photo.m_photoIndex = 11;
    photo.m_photoItem.post_title = u"바다";
    photo.m_photoItem.post_seq = u"31";
    photo.m_kind = 63;
    static_cast<CNavArg&>(photo).Clear();
    for (CString CBlogPhotoArg::*text : cleared) {
        EXPECT_TRUE((photo.*text).IsEmpty());
    }
    for (CString CBlogPhotoArg::*text : kept) {
        EXPECT_EQ(photo.*text, CString(u"x"));
    }
    EXPECT_EQ(photo.m_page, 1);
    EXPECT_EQ(photo.m_returned, 0);
    EXPECT_EQ(photo.m_photoIndex, 11);
    EXPECT_EQ(photo.m_photoItem.post_title, CString(u"바다"));
    EXPECT_EQ(photo.m_photoItem.post_seq, CString(u"31"));
    EXPECT_EQ(photo.m_kind, 63);
}

} // namespace
