// The kinds of navigation arguments: why a screen is opened, or what a child screen hands back
// (CNavArg::m_kind). Each number here has one name and one meaning to every screen that reads it.
// Where screens read one number apart, the number is named by each reader instead: an enum class
// beside the reading screen's factory (screens/common/ScreenFactory.h, or the screen's own header
// when only its area opens it), whose values are these numbers, and the screen that hands the
// argument over uses the reader's name. The numbers themselves are fixed: notification lines and
// deep links carry them.
#pragma once

#include <type_traits>

enum ENavKind : int
{
    NAVKIND_NONE = 0,
    NAVKIND_BIRTHDAY_GUESTBOOK = 3, // a birthday: the guestbook with its writing form at once
    // A member's guestbook shown (the home page, the guestbook news), with the owner's home page
    // data when the opener has it.
    NAVKIND_GUESTBOOK_VISIT = 4,
    // The new comments: a guestbook or a photo's comments it opens, its own pages; the shell's
    // photo comment reply.
    NAVKIND_COMMENT_NEWS = 5,
    NAVKIND_FROM_IEUM_UPDATES = 6, // a post, a photo or a page the friends' updates open
    // A home page for the owner id as it is given (an empty one too), though no screen opens one
    // yet.
    NAVKIND_HOME_AS_GIVEN = 10,
    NAVKIND_HOME_HAND_BACK = 11, // the home page hands the opener's record back when left
    NAVKIND_BY_ID = 12,          // a member's page, photo or list by id
    // A content screen's tab or menu; a content screen opening itself with a year and a page.
    NAVKIND_FROM_CONTENT = 13,
    // The album folder screen's answer, to the album list and the photo upload screen.
    NAVKIND_ALBUM_FOLDER_CHOSEN = 15,
    // The folder screen and the photo item opened from the album list, and the album list opened
    // by a thumbnail's photo list, by its page navigator from a photo.
    NAVKIND_FROM_ALBUM_LIST = 16,
    // The picture chosen in the photo picker's preview, handed to the screen that opened the
    // first picker (from the album list: to the photo upload screen in the pickers' place).
    NAVKIND_PHOTO_PICKED = 17,
    // The photo item hands its opener's argument back (the album list, the friends' updates).
    NAVKIND_PHOTO_HANDED_BACK = 18,
    // The photo item opened from the slideshow's selection (going back leaves it without an
    // argument).
    NAVKIND_PHOTO_FROM_SLIDESHOW = 19,
    // The album screens the photo upload screen opens or goes back to: the folder screen, the
    // photo item with the photo just uploaded, the album list.
    NAVKIND_ALBUM_FROM_UPLOAD = 20,
    // A photo picker on a sub-folder, and the folder a picker hands back when left.
    NAVKIND_PICKER_FOLDER = 21,
    // The full-screen photo viewer closed by either of its buttons.
    NAVKIND_VIEWER_CLOSED = 22,
    // The photo comments and the photo item they open or go back to: a page of the comments (the
    // page given, or the delete mode asked for), the photo item opened from the comments, and
    // handed back when they are left.
    NAVKIND_PHOTO_COMMENTS = 24,
    NAVKIND_DIARY_PAGE = 29, // the diary list: a page chosen in its navigator
    // A diary entry's comment page and the single-entry diary list it opens from its note (whose
    // back button hands the comment page its entry again).
    NAVKIND_DIARY_ENTRY_NOTE = 32,
    NAVKIND_DIARY_FOLDER_CHOSEN = 33, // the diary folder screen's answer
    // The diary list's delete list (and the list below it reloaded after deleting).
    NAVKIND_DIARY_DELETE_LIST = 34,
    NAVKIND_DIARY_LIST = 35, // a diary list by notification or deep link
    // The guestbook with its writing form at once; leaving the form leaves two screens.
    NAVKIND_GUESTBOOK_WRITE_TWO_BACK = 36,
    NAVKIND_FROM_CONTACT = 49,           // the contact screen: a page, the guestbook, a request
    NAVKIND_CONTACT_FROM_GUESTBOOK = 50, // the contact screen with the home page data
    NAVKIND_BLOG = 54,                   // a blog home, post or guestbook by blog id
    // A blog post opened from a list of posts (the blog home's recent posts, a post list) or from
    // a notification line; to the blog comments, their post opened from a list.
    NAVKIND_BLOG_POST = 56,
    NAVKIND_BLOG_COMMENT = 59,
    NAVKIND_BLOG_COMMENT_REPLY = 60,
    NAVKIND_BLOG_GUESTBOOK_PAGE = 61, // the blog guestbook reopened at a year and a page
    // The blog's photo list ("사진만 보기"): a page of it shown (paging, back to page 1, the page
    // the photo viewer hands back), a photo of it in the viewer; the viewer's post button hands
    // the photo's post back.
    NAVKIND_BLOG_PHOTO_PAGE = 62,
    NAVKIND_BLOG_PHOTO_POST = 63,
    // The folder selection hands the board chosen back to the post list.
    NAVKIND_BLOG_FOLDER_CHOSEN = 64,
    // A blog post moved to from another (previous, next), and the post list it belongs to.
    NAVKIND_BLOG_FROM_POST = 65,
    // The blog comments: an opener that is gone back to without an argument.
    NAVKIND_BLOG_COMMENTS_PLAIN_BACK = 67,
    NAVKIND_BLOG_WRITE = 68, // a blog post screen that opens the write screen at once
    // The blog owner's profile screen: the blog guestbook to write in (its owner home id given),
    // the blog contact form.
    NAVKIND_FROM_BLOG_PROFILE = 91,
    NAVKIND_HOME_DEEP_LINK = 92, // a home page by deep link: its back button ends the program
    // The phone album picker in album mode (its count title, a tapped picture shown whole) and the
    // photo detail screen it opens; any other kind puts the picker in attach mode.
    NAVKIND_PHONE_ALBUM = 100,
    // The notification screen as the program's landing after the login or the start: nothing
    // below it can be used, so a failed opening still shows it, with its bars.
    NAVKIND_LANDING = 111,
    NAVKIND_FROM_TOUCH_CONTENT = 500, // the composer's view opened from the touch content screen
};

// The number of a reader's own kind (an enum class of kind numbers), for CNavArg::m_kind and for
// the cases of a switch over it.
template <class EKind>
requires std::is_enum_v<EKind>
constexpr int NavKind(EKind kind)
{
    return static_cast<int>(kind);
}
