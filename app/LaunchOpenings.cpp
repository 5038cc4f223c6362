/*
 * Translates the navigation arguments of the shell into the typed openings that screens are built
 * from. Each function casts the argument to the class it expects, looks its kind up in a small
 * table for that screen and fills the opening field by field. The cast also covers a null
 * argument, so a single test handles both no argument and one of another class. Compile-time
 * checks keep the tables in step with the shell's numbers.
 */
#include "app/LaunchOpenings.h"

#include "shell/BlogHomeArg.h"
#include "shell/BlogPostArg.h"
#include "shell/BoardItemArg.h"
#include "shell/BoardListArg.h"
#include "shell/DiaryItemArg.h"
#include "shell/GuestbookArg.h"
#include "shell/HmydHomeArg.h"
#include "shell/NavKinds.h"

#include "platform/WideString.h"

#include <cstddef>

namespace {

// A kind the shell launches a screen with, and the screen's own kind for it.
template <class EKind>
struct SLaunchKind
{
    ENavKind shell;
    EKind screen;
};

// The screen's kind for the shell's; for a kind the table does not hold, no kind of the screen's.
template <class EKind, std::size_t N>
constexpr EKind ScreenKindOf(const SLaunchKind<EKind> (&kinds)[N], int shellKind)
{
    // The first row with the shell's number wins. In kHomeKinds, NAVKIND_HOME_DEEP_LINK finds
    // DeepLink and other numbers fall through to the value below.
    for (const SLaunchKind<EKind>& kind : kinds) {
        if (kind.shell == shellKind) {
            return kind.screen;
        }
    }
    // This is the enum's zero value, which LaunchedBlogPostOpening compares against to recognise a
    // kind that was not found.
    return EKind{};
}

// The lines and links carry the numbers, so a screen's kind for a shell kind is that number too.
template <class EKind, std::size_t N>
constexpr bool KeepsTheNumbers(const SLaunchKind<EKind> (&kinds)[N])
{
    for (const SLaunchKind<EKind>& kind : kinds) {
        if (NavKind(kind.screen) != kind.shell) {
            return false;
        }
    }
    return true;
}

// Each screen has a table of its own, so one shell kind can lead to different screen kinds, as
// NAVKIND_BLOG does below. A further launch kind for a screen needs a row in its table, or the
// lookup will not find it.
constexpr SLaunchKind<EHomeKind> kHomeKinds[] = {{NAVKIND_HOME_DEEP_LINK, EHomeKind::DeepLink}};
constexpr SLaunchKind<EGuestbookKind> kGuestbookKinds[] = {{NAVKIND_FROM_CONTENT, EGuestbookKind::Page}};
constexpr SLaunchKind<EBlogHomeKind> kBlogHomeKinds[] = {{NAVKIND_BLOG, EBlogHomeKind::Blog}};
constexpr SLaunchKind<EBlogGuestbookKind> kBlogGuestbookKinds[] = {{NAVKIND_BLOG, EBlogGuestbookKind::Blog}};
constexpr SLaunchKind<EBlogPostKind> kCommentPostKinds[] = {
    {NAVKIND_BLOG_COMMENT_REPLY, EBlogPostKind::FromCommentReply}};
constexpr SLaunchKind<EPhotoItemKind> kPhotoKinds[] = {{NAVKIND_BY_ID, EPhotoItemKind::ById}};
constexpr SLaunchKind<EPhotoCommentsKind> kCommentsKinds[] = {
    {NAVKIND_COMMENT_NEWS, EPhotoCommentsKind::FromCommentNews}};
constexpr SLaunchKind<EDiaryListKind> kDiaryListKinds[] = {{NAVKIND_DIARY_LIST, EDiaryListKind::Launched}};

// A row that pairs two different numbers stops the build. A new table is checked only once it is
// added to this list.
static_assert(KeepsTheNumbers(kHomeKinds) && KeepsTheNumbers(kGuestbookKinds) &&
              KeepsTheNumbers(kBlogHomeKinds) && KeepsTheNumbers(kBlogGuestbookKinds) &&
              KeepsTheNumbers(kCommentPostKinds) && KeepsTheNumbers(kPhotoKinds) &&
              KeepsTheNumbers(kCommentsKinds) && KeepsTheNumbers(kDiaryListKinds));

// The photo a launch argument names.
SPhotoKey LaunchedPhotoKey(const CBoardItemArg& item)
{
    // The photo and the comments openings both take their key from here, so they identify a photo
    // by the same four fields.
    return {.ownerId = item.m_ownerId,
            .ownerName = item.m_ownerName,
            .folderNo = item.m_folderNo,
            .itemNo = item.m_itemNo};
}

} // namespace

SHomeOpening LaunchedHomeOpening(const CNavArg* argument)
{
    const auto* home = dynamic_cast<const CHmydHomeArg*>(argument);
    if (home == nullptr) {
        return {};
    }
    // A kind missing from the table empties only the kind; the owner id is still passed on.
    return {.kind = ScreenKindOf(kHomeKinds, home->m_kind), .ownerId = home->m_ownerId};
}

SGuestbookOpening LaunchedGuestbookOpening(const CNavArg* argument)
{
    const auto* guestbook = dynamic_cast<const CGuestbookArg*>(argument);
    if (guestbook == nullptr) {
        return {};
    }
    return {.kind = ScreenKindOf(kGuestbookKinds, guestbook->m_kind),
            .ownerId = guestbook->m_ownerId,
            .ownerName = guestbook->m_ownerName,
            .year = guestbook->m_year};
}

SBlogHomeOpening LaunchedBlogHomeOpening(const CNavArg* argument)
{
    const auto* home = dynamic_cast<const CBlogHomeArg*>(argument);
    if (home == nullptr) {
        return {};
    }
    return {.kind = ScreenKindOf(kBlogHomeKinds, home->m_kind), .ownerId = home->m_ownerId};
}

SBlogGuestbookOpening LaunchedBlogGuestbookOpening(const CNavArg* argument)
{
    // The blog guestbook is launched with a blog post argument. Only the owner's fields are taken
    // from it; the post number is left behind.
    const auto* post = dynamic_cast<const CBlogPostArg*>(argument);
    if (post == nullptr) {
        return {};
    }
    return {.kind = ScreenKindOf(kBlogGuestbookKinds, post->m_kind),
            .ownerId = post->m_ownerId,
            .ownerName = post->m_ownerName,
            .ownerHomeId = post->m_ownerHomeId};
}

SBlogPostOpening LaunchedBlogPostOpening(const CNavArg* argument)
{
    // Two argument classes can name a post. A blog post argument is taken whatever its own kind
    // says, and the opening's kind is set to Post.
    if (const auto* post = dynamic_cast<const CBlogPostArg*>(argument)) {
        return {.kind = EBlogPostKind::Post,
                .blogId = post->m_ownerId,
                .postNo = post->m_postNo,
                .ownerName = post->m_ownerName,
                .ownerHomeId = post->m_ownerHomeId};
    }
    const auto* item = dynamic_cast<const CBoardItemArg*>(argument);
    // A null item yields the zero kind too, so the test below also protects the uses of item after
    // it.
    const EBlogPostKind kind =
        item != nullptr ? ScreenKindOf(kCommentPostKinds, item->m_kind) : EBlogPostKind{};
    if (kind == EBlogPostKind{}) {
        return {};
    }
    // For a comment reply the board item's fields are read as a post: the item number is the post
    // number and the list text is the owner's home id.
    return {.kind = kind,
            .blogId = item->m_ownerId,
            .postNo = item->m_itemNo,
            .ownerName = item->m_ownerName,
            .ownerHomeId = item->m_listText};
}

std::optional<SPhotoItemOpening<EPhotoItemKind::ById>> LaunchedPhotoOpening(const CNavArg* argument)
{
    const auto* item = dynamic_cast<const CBoardItemArg*>(argument);
    // The kind is part of the opening's type here, so a different one could not be stored in it
    // and has to be refused at this point.
    if (item == nullptr || ScreenKindOf(kPhotoKinds, item->m_kind) != EPhotoItemKind::ById) {
        return std::nullopt;
    }
    // The list text and list number are read here as the ieum id and page, whereas a comment reply
    // uses the same list text for a home id. What the field means depends on the launch.
    return SPhotoItemOpening<EPhotoItemKind::ById>{
        .key = LaunchedPhotoKey(*item),
        .shown = {.folderName = item->m_folderName, .title = item->m_photoTitle},
        .list = {.page = item->m_page,
                 .listFolderNo = item->m_listFolderNo,
                 .ieumId = item->m_listText,
                 .ieumPage = item->m_listNumber}};
}

SPhotoCommentsOpening LaunchedCommentsOpening(const CNavArg* argument)
{
    const auto* item = dynamic_cast<const CBoardItemArg*>(argument);
    if (item == nullptr) {
        return {};
    }
    // Unlike the photo's, this opening is still made when the kind is not in the table, with the
    // zero kind and the other fields filled.
    SPhotoCommentsOpening opening{.kind = ScreenKindOf(kCommentsKinds, item->m_kind),
                                  .key = LaunchedPhotoKey(*item),
                                  .shown = {.folderName = item->m_folderName,
                                            .title = item->m_photoTitle,
                                            .text = item->m_photoText,
                                            .pictureUrl = item->m_photoPath},
                                  .page = item->m_page,
                                  .pageTurned = item->m_pageGiven != 0};
    // The bytes are copied into the opening, which therefore does not depend on the argument's
    // buffer. A null pointer or a size of zero or less leaves the picture empty.
    if (item->m_photoBytes != nullptr && item->m_photoSize > 0) {
        opening.shown.picture.assign(item->m_photoBytes, item->m_photoBytes + item->m_photoSize);
    }
    return opening;
}

std::optional<SDiaryListOpening> LaunchedDiaryListOpening(const CNavArg* argument)
{
    const auto* list = dynamic_cast<const CBoardListArg*>(argument);
    // Only the argument's class decides whether there is an opening; a kind not in the table still
    // gives one, with the zero kind.
    if (list == nullptr) {
        return std::nullopt;
    }
    return SDiaryListOpening{.kind = ScreenKindOf(kDiaryListKinds, list->m_kind),
                             .ownerId = list->m_ownerId,
                             .ownerName = list->m_ownerName,
                             .folderNo = list->m_folderNo,
                             .folderName = list->m_folderName,
                             .itemNo = list->m_itemNo,
                             .page = list->m_page};
}

std::optional<SDiaryItemOpening> LaunchedDiaryItemOpening(const CNavArg* argument)
{
    const auto* entry = dynamic_cast<const CDiaryItemArg*>(argument);
    if (entry == nullptr) {
        return std::nullopt;
    }
    // The comment page arrives as text. _wtoi reads "12" as 12 and gives 0 for an empty text or
    // one that does not start with a number.
    return SDiaryItemOpening{.ownerId = entry->m_ownerId,
                             .ownerName = entry->m_ownerName,
                             .folderNo = entry->m_folderNo,
                             .itemNo = entry->m_itemNo,
                             .diaryDate = entry->m_diaryDate,
                             .commentPage = _wtoi(entry->m_commentPage.GetString()),
                             .faceCode = entry->m_faceCode,
                             .weatherCode = entry->m_weatherCode,
                             .content = entry->m_content};
}
