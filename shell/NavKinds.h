// The kinds the shell gives the arguments it makes itself (CNavArg::m_kind): the screens a
// notification line or a deep link opens, whose numbers the lines and links carry, and
// NAVKIND_NONE, no kind at all. Each number here has one name.
//
// A screen names why it opens in an enum class of its own beside its opening (its area's
// ...Openings.h, or the screen's header when only its area opens it), one name a number, and
// whoever opens it uses that name; the program's launch glue (app/) turns the shell's kinds into
// the opened screen's. NavKind gives the number of such a kind for a CNavArg.
#pragma once

#include <type_traits>

enum ENavKind : int
{
    NAVKIND_NONE = 0,
    NAVKIND_COMMENT_NEWS = 5,        // a photo comment's reply: the photo's comments
    NAVKIND_BY_ID = 12,              // a photo by deep link
    NAVKIND_FROM_CONTENT = 13,       // a birthday line: the guestbook at the year it names
    NAVKIND_DIARY_LIST = 35,         // a diary line or link: the diary list
    NAVKIND_BLOG = 54,               // a blog home, post or guestbook by blog id
    NAVKIND_BLOG_POST = 56,          // a blog post's line
    NAVKIND_BLOG_COMMENT_REPLY = 60, // a blog comment's reply: the post's comments
    NAVKIND_HOME_DEEP_LINK = 92,     // a home page by deep link: its back button ends the program
};

// The number of a reader's own kind (an enum class of kind numbers), for CNavArg::m_kind and for
// the cases of a switch over it.
template <class EKind>
requires std::is_enum_v<EKind>
constexpr int NavKind(EKind kind)
{
    return static_cast<int>(kind);
}
