// The shell's navigation arguments: what Clear resets and what a refilled argument keeps.
#include "shell/BlogHomeArg.h"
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

namespace {

template <typename T>
void FillTexts(T& argument, std::initializer_list<CString T::*> texts)
{
    for (CString T::*text : texts) {
        argument.*text = u"x";
    }
}

TEST(NavigationArgs, BoardItemClearResetsOnlyTheItemAndTheValues)
{
    CBoardItemArg argument;
    EXPECT_EQ(argument.m_text13, CString(u"0"));
    EXPECT_EQ(argument.m_value3, 1);
    EXPECT_EQ(argument.m_value4, 1);
    EXPECT_TRUE(argument.m_ownerId.IsEmpty());

    const auto kept = {&CBoardItemArg::m_ownerId, &CBoardItemArg::m_folder, &CBoardItemArg::m_text3,
                       &CBoardItemArg::m_text5,   &CBoardItemArg::m_text6,  &CBoardItemArg::m_text7,
                       &CBoardItemArg::m_text8,   &CBoardItemArg::m_text9,  &CBoardItemArg::m_text10,
                       &CBoardItemArg::m_text11,  &CBoardItemArg::m_text12, &CBoardItemArg::m_text14};
    FillTexts(argument, kept);
    argument.m_item = u"77";
    argument.m_text13 = u"5";
    for (int CBoardItemArg::*value :
         {&CBoardItemArg::m_value1, &CBoardItemArg::m_value2, &CBoardItemArg::m_value3,
          &CBoardItemArg::m_value4, &CBoardItemArg::m_value5, &CBoardItemArg::m_value6,
          &CBoardItemArg::m_value7, &CBoardItemArg::m_value8}) {
        argument.*value = 9;
    }
    argument.m_kind = 12;

    CNavArg* base = &argument;
    base->Clear();
    for (CString CBoardItemArg::*text : kept) {
        EXPECT_EQ(argument.*text, CString(u"x"));
    }
    EXPECT_TRUE(argument.m_item.IsEmpty());
    EXPECT_EQ(argument.m_text13, CString(u"0"));
    EXPECT_EQ(argument.m_value3, 1);
    EXPECT_EQ(argument.m_value4, 1);
    for (int CBoardItemArg::*value :
         {&CBoardItemArg::m_value1, &CBoardItemArg::m_value2, &CBoardItemArg::m_value5,
          &CBoardItemArg::m_value6, &CBoardItemArg::m_value7, &CBoardItemArg::m_value8}) {
        EXPECT_EQ(argument.*value, 0);
    }
    EXPECT_EQ(argument.m_kind, 12); // the opener's business
}

TEST(NavigationArgs, BoardListClearEmptiesEveryTextAndSetsTheThirdValue)
{
    CBoardListArg argument;
    FillTexts(argument, {&CBoardListArg::m_ownerId, &CBoardListArg::m_ownerName, &CBoardListArg::m_item,
                         &CBoardListArg::m_text4, &CBoardListArg::m_text5, &CBoardListArg::m_text6,
                         &CBoardListArg::m_text7, &CBoardListArg::m_folder, &CBoardListArg::m_folderName});
    argument.m_value1 = argument.m_value2 = argument.m_value3 = argument.m_value4 = 4;
    argument.m_value5 = argument.m_value6 = argument.m_value7 = 4;
    static_cast<CNavArg&>(argument).Clear();
    for (const CString* text :
         {&argument.m_ownerId, &argument.m_ownerName, &argument.m_item, &argument.m_text4, &argument.m_text5,
          &argument.m_text6, &argument.m_text7, &argument.m_folder, &argument.m_folderName}) {
        EXPECT_TRUE(text->IsEmpty());
    }
    EXPECT_EQ(argument.m_value3, 1);
    for (int value : {argument.m_value1, argument.m_value2, argument.m_value4, argument.m_value5,
                      argument.m_value6, argument.m_value7}) {
        EXPECT_EQ(value, 0);
    }
}

TEST(NavigationArgs, HomeServiceBlockAndBlogPostClearEverything)
{
    CHmydHomeArg home;
    home.m_ownerId = u"a1";
    home.m_text2 = home.m_text3 = home.m_text4 = u"t";
    home.m_backArg = &home;
    CHomeMainResult data;
    home.m_homeData = &data;
    home.m_number = 3;
    static_cast<CNavArg&>(home).Clear();
    EXPECT_TRUE(home.m_ownerId.IsEmpty() && home.m_text2.IsEmpty() && home.m_text3.IsEmpty() &&
                home.m_text4.IsEmpty());
    EXPECT_EQ(home.m_backArg, nullptr);
    EXPECT_EQ(home.m_homeData, nullptr);
    EXPECT_EQ(home.m_number, 0);

    CServiceBlockArg block;
    block.m_blockCode = u"B1";
    block.m_imagePath = u"http://x/c.jpg";
    static_cast<CNavArg&>(block).Clear();
    EXPECT_TRUE(block.m_blockCode.IsEmpty() && block.m_imagePath.IsEmpty());

    CBlogPostArg post;
    post.m_ownerId = post.m_post = post.m_text3 = post.m_text4 = post.m_text5 = u"p";
    static_cast<CNavArg&>(post).Clear();
    EXPECT_TRUE(post.m_ownerId.IsEmpty() && post.m_post.IsEmpty() && post.m_text3.IsEmpty() &&
                post.m_text4.IsEmpty() && post.m_text5.IsEmpty());
}

// Arguments whose kind is the opener's: Clear empties the rest and keeps the kind, so a reused
// argument gets its kind set for every opening.
TEST(NavigationArgs, BlogHomeGuestbookAndDiaryItemClearKeepTheKind)
{
    CBlogHomeArg blog;
    EXPECT_TRUE(blog.m_ownerId.IsEmpty() && blog.m_text2.IsEmpty() && blog.m_text3.IsEmpty());
    EXPECT_EQ(blog.m_rowRef, 0);
    EXPECT_EQ(blog.m_backValue, 0);
    blog.m_kind = 54;
    blog.m_ownerId = blog.m_text2 = blog.m_text3 = u"b";
    blog.m_rowRef = reinterpret_cast<std::intptr_t>(&blog);
    blog.m_backValue = 3;
    static_cast<CNavArg&>(blog).Clear();
    EXPECT_TRUE(blog.m_ownerId.IsEmpty() && blog.m_text2.IsEmpty() && blog.m_text3.IsEmpty());
    EXPECT_EQ(blog.m_rowRef, 0);
    EXPECT_EQ(blog.m_backValue, 0);
    EXPECT_EQ(blog.m_kind, 54);

    CHomeMainResult home;
    CGuestbookArg guestbook;
    guestbook.m_kind = 13;
    guestbook.m_ownerId = guestbook.m_ownerName = guestbook.m_text3 = u"g";
    guestbook.m_year = 2026;
    guestbook.m_page = 2;
    guestbook.m_writeAtOnce = 1;
    guestbook.m_homeData = &home;
    static_cast<CNavArg&>(guestbook).Clear();
    EXPECT_TRUE(guestbook.m_ownerId.IsEmpty() && guestbook.m_ownerName.IsEmpty() &&
                guestbook.m_text3.IsEmpty());
    EXPECT_EQ(guestbook.m_year, 0);
    EXPECT_EQ(guestbook.m_page, 0);
    EXPECT_EQ(guestbook.m_writeAtOnce, 0);
    EXPECT_EQ(guestbook.m_homeData, nullptr);
    EXPECT_EQ(guestbook.m_kind, 13);

    CDiaryItemArg diary;
    diary.m_kind = 7;
    diary.m_ownerId = diary.m_folder = diary.m_item = diary.m_commentPage = u"d";
    diary.m_ownerName = diary.m_diaryDate = diary.m_message2 = u"d";
    diary.m_faceCode = diary.m_weatherCode = 4;
    static_cast<CNavArg&>(diary).Clear();
    for (const CString* text : {&diary.m_ownerId, &diary.m_folder, &diary.m_item, &diary.m_commentPage,
                                &diary.m_ownerName, &diary.m_diaryDate, &diary.m_message2}) {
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

} // namespace
