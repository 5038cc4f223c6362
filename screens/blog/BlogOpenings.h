// The openings of the blog area's screens, each made through the registry (ScreenFactory.h):
// NewScreen(SBlogPostOpening{...}). The blog home's is the kit's own (KitOpenings.h).
#pragma once

#include "screens/common/KitOpenings.h"
#include "screens/common/ScreenFactory.h"
#include "screens/common/TypedOpening.h"

#include "platform/CString.h"

#include <variant>

struct SBlogCommentsReturn;
struct SBlogFolderChosen;
struct SBlogMenuPickerResult;
struct SBlogPhotoPost;
struct SBlogPictureLeft;
struct SBlogPostWritten;

// The blog post: the post the write screen wrote, handed back to show it (also a post by blog id);
// a post shown; a comment notice's post, which goes on to its comments without showing itself;
// the post opened from the header of its comments; the write screen opened at once (the menu the
// new post goes to), the post screen leaving when it is left.
enum class EBlogPostKind : int
{
    Written = 54,
    Post = 56,
    FromComment = 59,
    FromCommentReply = 60,
    FromComments = 66,
    WriteFirst = 68,
};
struct SBlogPostOpening
{
    EBlogPostKind kind = EBlogPostKind::Post;
    CString blogId{};
    CString postNo{};
    CString ownerName{};
    CString ownerHomeId{};
    CString menuNo{}; // WriteFirst: the menu to preselect
};
// A comment notice's post (kind FromComment, whatever kind it is given), which goes on to its
// comments as the blog home opens them without showing itself: going back, they hand the screen
// below the blog home's opening, told it comes from the comments. A post of any other opening
// opens comments that hand back nothing.
struct SBlogCommentNoticeOpening
{
    SBlogPostOpening post;

    using TResults = SResultList<SBlogHomeOpening>;
};
// Why a blog guestbook opens: by blog id and name (the new comments, the guestbook news, itself
// reopened), by blog id from the blog's own screens, at a year and a page (itself reopened), from
// the blog profile.
enum class EBlogGuestbookKind : int
{
    ById = 4,
    Blog = 54,
    Page = 61,
    FromProfile = 91,
};
// Whose blog guestbook, and how it opens: the page's year and index (a Page only), the list's
// filter and the delete mode. Left from its first page, it goes back with nothing.
struct SBlogGuestbookOpening
{
    EBlogGuestbookKind kind = EBlogGuestbookKind::Blog;
    CString ownerId{};
    CString ownerName{};
    CString ownerHomeId{}; // the owner's home page id
    int year = 0;          // 0: the current year
    int page = 0;          // 0-based
    EGuestbookFilter mode = EGuestbookFilter::AllEntries;
    bool deleteMode = false;
};
// The blog guestbook opened by a screen that takes the blog home's opening back (the blog home,
// the blog profile), kept by every guestbook that replaces it: left from the first page of a
// Page or a FromProfile guestbook, it hands the screen below the blog home's opening (kind
// FromContent, the blog's id); of the other kinds, nothing.
struct SBlogGuestbookFromBlogOpening
{
    SBlogGuestbookOpening guestbook;

    using TResults = SResultList<SBlogHomeOpening>;
};
// The blog guestbook's kinds: opened for the blog home's opening or not.
using TBlogGuestbookOpening = std::variant<SBlogGuestbookOpening, SBlogGuestbookFromBlogOpening>;
// The blog's boards and the screens they lead to.
// A page of the posts of a blog menu, or of one of its folders ("0" or empty: the whole menu), with
// the blog's owner.
struct SBlogPostListOpening
{
    CString blogId{};
    CString menuNo{};
    CString menuName{};
    CString folderNo{};
    CString folderName{};
    int page = 1;
    CString ownerName{};
    CString ownerHomeId{};
};
// The blog comments of a post: from the blog home, a post list's post, a post's comment reply
// notice, a post or a post list after a comment was written, a post that goes back plainly; and
// another page of them, opened by the comments themselves (the blog home's and their delete mode
// have openings of their own). Any other kind is refused with a warning.
enum class EBlogCommentsKind : int
{
    FromBlog = 54,
    FromPostList = 56,
    CommentReply = 60,
    FromPost = 65,
    Page = 66,
    PlainBack = 67,
};
// Whether the comments offer a reply under every comment: the post's comment permission as the
// service tells it ("comment_auth" of a post, "response_detail" of a first comment's write answer),
// where 0 allows none and any other value allows them (ReplyPermissionOf).
enum class EBlogReplyPermission : int
{
    None = 0,
    Allowed = 1,
};
inline EBlogReplyPermission ReplyPermissionOf(int serviceValue)
{
    return serviceValue != 0 ? EBlogReplyPermission::Allowed : EBlogReplyPermission::None;
}
// Going back, the comments hand back nothing (from a comment reply notice they open the member's
// home instead). Kind FromBlog is opened only through SBlogCommentsFromBlogOpening, which names
// what it hands back; given here, it is refused as any other kind.
struct SBlogCommentsOpening
{
    EBlogCommentsKind kind = EBlogCommentsKind::FromPost;
    CString ownerId{}; // the blog's
    CString ownerName{};
    CString ownerHomeId{}; // the owner's home-page id, where the opener knows it
    CString postNo{};
    CString postTitle{};
    CString summary{}; // of the post, for the header
    int page = 1;
    EBlogReplyPermission replyPermission = EBlogReplyPermission::None;
};
// The blog comments of a post of the blog home (shown as kind FromBlog whatever kind they are
// given), also those of a post's comment notice: going back, they hand the screen below them the
// blog home's opening, told it comes from the comments.
struct SBlogCommentsFromBlogOpening
{
    SBlogCommentsOpening comments;

    using TResults = SResultList<SBlogHomeOpening>;
};
// The delete mode of the blog comments, opened by the comment list over itself: the list's page
// (of kind Page, which the delete mode keeps whatever it is given) with a check box on each row the
// member may delete. Closed, it hands the list the page to show again (SBlogCommentsReturn,
// BlogCommentsReturn.h); the first page emptied, it goes back past the list, and with nothing left
// to show it goes back with nothing.
struct SBlogCommentsDeleteOpening
{
    SBlogCommentsOpening page;

    using TResults = SResultList<SBlogCommentsReturn>;
};
// The blog's photo list: a page of the photos of a menu; without a menu, of the blog's first
// ordinary one. Left from its first page, it hands the blog home its opening, told it comes from
// the content screens.
struct SBlogThumbnailOpening
{
    CString blogId{};
    CString ownerName{};
    CString ownerHomeId{};
    CString menuNo{};
    CString menuName{};
    int page = 1;

    using TResults = SResultList<SBlogHomeOpening>;
};
// The blog owner's profile: the blog, its owner's name and the owner's member id.
struct SBlogProfileOpening
{
    CString blogId{};
    CString ownerName{};
    CString ownerHomeId{};
};
// The folder selection of a blog menu: the blog, the menu and the owner, which the chosen board
// carries back.
struct SBlogFolderOpening
{
    CString blogId{};
    CString menuNo{};
    CString menuName{};
    CString ownerName{};
    CString ownerHomeId{};

    using TResults = SResultList<SBlogFolderChosen>;
};
// The blog photo viewer on a photo of the blog's photo list: the list's page, menu and the photo's
// index on the page. Its back and list buttons hand the list its page back (the list's own
// opening, at the page the viewer ended on), its post button the photo's post (SBlogPhotoPost,
// BlogPhotoViewerScreen.h); left after a failed call, it hands back nothing.
struct SBlogListPhotoOpening
{
    CString blogId{};
    CString ownerName{};
    CString ownerHomeId{};
    int page = 1;       // of the photo list, from 1
    CString perPage{};  // the "perpage" value of the photo list call
    int photoIndex = 0; // on the page
    CString menuNo{};   // the photo list's "lmenuno" value
    CString menuName{}; // "0": none

    using TResults = SResultList<SBlogThumbnailOpening, SBlogPhotoPost>;
};
// The blog photo viewer on one picture of a post: its address, the post's number and title. Its
// back button hands the post back as an SBlogPictureLeft, its post button as an SBlogPhotoPost
// (BlogPhotoViewerScreen.h); left after a failed call, it hands back nothing.
struct SBlogPostPictureOpening
{
    CString blogId{};
    CString ownerName{};
    CString ownerHomeId{};
    CString postNo{};
    CString postTitle{};
    CString pictureUrl{};

    using TResults = SResultList<SBlogPictureLeft, SBlogPhotoPost>;
};
// The blog write screen of the owner's blog, with the menu the new post goes to. Posted, it hands
// back the new post (SBlogPostWritten, BlogWriteScreen.h).
struct SBlogWriteOpening
{
    CString ownerId{};
    CString menuNo{};

    using TResults = SResultList<SBlogPostWritten>;
};
// What the menu picker's back button hands back: no menu (the write screen), or the blog's second
// menu as listed, none when the blog has fewer (the photo list).
enum class EBlogMenuPickerBack
{
    NothingChosen,
    SecondMenu,
};
// The blog's menu picker over the menus of the blog: it hands back an SBlogMenuPickerResult
// (screens/blog/BlogMenuPickerResult.h: the menu touched, or what its back button hands back).
struct SBlogMenuPickerOpening
{
    CString ownerId{};
    CString currentMenuName{};
    EBlogMenuPickerBack back = EBlogMenuPickerBack::NothingChosen;

    using TResults = SResultList<SBlogMenuPickerResult>;
};
