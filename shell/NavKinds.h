// The kinds of navigation arguments: why a screen is opened, or what a child screen hands back
// (CNavArg::m_kind). A number means one thing to the screen that reads it; where screens read one
// number apart, each meaning has its own name.
#pragma once

enum ENavKind : int
{
    NAVKIND_NONE = 0,
    NAVKIND_BIRTHDAY_GUESTBOOK = 3, // a birthday: the guestbook with its writing form at once
    // The guestbook news: a guestbook or blog guestbook it opens, the friend list, its own pages.
    NAVKIND_FROM_GUESTBOOK_NEWS = 4,
    // The new comments: a guestbook or a photo's comments it opens, its own pages; the shell's
    // photo comment reply.
    NAVKIND_COMMENT_NEWS = 5,
    NAVKIND_FROM_IEUM_UPDATES = 6, // a post, a photo or a page the friends' updates open
    NAVKIND_HOME_HAND_BACK = 11,   // the home page hands the opener's record back when left
    NAVKIND_BY_ID = 12,            // a member's page, photo or list by id
    // A content screen's tab or menu; a content screen opening itself with a year and a page.
    NAVKIND_FROM_CONTENT = 13,
    NAVKIND_HOME_RETURN = 16,
    NAVKIND_PHOTO_HANDED_BACK = 18,   // the photo item hands the friends' updates their argument back
    NAVKIND_DIARY_HANDED_BACK = 28,   // the diary list hands the friends' updates their argument back
    NAVKIND_DIARY_FOLDER_CHOSEN = 33, // the diary folder screen's answer
    NAVKIND_DIARY_LIST = 35,          // a diary list by notification or deep link
    NAVKIND_CONTACT_SAVE_FROM_LIST = 37,
    NAVKIND_CONTACT_SAVE_FROM_CONTACT = 41,
    NAVKIND_FROM_CONTACT = 49,           // the contact screen: a page, the guestbook, a request
    NAVKIND_CONTACT_FROM_GUESTBOOK = 50, // the contact screen with the home page data
    NAVKIND_BLOG = 54,                   // a blog home, post or guestbook by blog id
    NAVKIND_BLOG_POST_NOTIFICATION = 56,
    NAVKIND_BLOG_COMMENT = 59,
    NAVKIND_BLOG_COMMENT_REPLY = 60,
    NAVKIND_HOME_DEEP_LINK = 92,      // a home page by deep link: its back button ends the program
    NAVKIND_FROM_TOUCH_CONTENT = 500, // the composer's view opened from the touch content screen
    // Home pages the home screen takes though no screen opens one yet: for the owner id as it is
    // given (an empty one too), and with an empty id meaning the member's own page.
    NAVKIND_HOME_AS_GIVEN = 10,
    NAVKIND_HOME_OWN_WHEN_EMPTY = 37,
    // A member's guestbook shown, with the owner's home page data when the opener has it.
    NAVKIND_GUESTBOOK_VISIT = 4,
    // A blog guestbook by blog id and name, opened from the new comments (the guestbook news
    // open it with the same number, NAVKIND_FROM_GUESTBOOK_NEWS).
    NAVKIND_BLOG_GUESTBOOK_BY_ID = 4,
    // The phone album picker in album mode (its count title, a tapped picture shown whole) and the
    // photo detail screen it opens; any other kind puts the picker in attach mode.
    NAVKIND_PHONE_ALBUM = 100,
    // The photo picker over the phone's camera folder: who opened the first picker (the album
    // list's upload popup; the photo upload and blog write screens; the diary write screen), a
    // picker on a sub-folder (also the folder a picker hands back when left), and the picture
    // chosen in its preview.
    NAVKIND_PICKER_FROM_ALBUM_LIST = 16,
    NAVKIND_PICKER_FOR_UPLOAD = 20,
    NAVKIND_PICKER_FOR_DIARY = 31,
    NAVKIND_PICKER_FOLDER = 21,
    NAVKIND_PHOTO_PICKED = 17,
    // The notification screen as the program's landing after the login or the start: nothing
    // below it can be used, so a failed opening still shows it, with its bars.
    NAVKIND_LANDING = 111,
    // The guestbook opened from the album screens, and from the diary list: the owner's guestbook.
    NAVKIND_GUESTBOOK_FROM_ALBUM = 16,
    NAVKIND_GUESTBOOK_FROM_DIARY = 28,
    // The guestbook with its writing form at once; leaving the form leaves two screens.
    NAVKIND_GUESTBOOK_WRITE_TWO_BACK = 36,
    // The full-screen photo viewer closed by either of its buttons.
    NAVKIND_VIEWER_CLOSED = 22,
    // The slideshow hands the photo it shows back to the photo item screen.
    NAVKIND_SLIDESHOW_PHOTO = 0,
    // The photo item screen opens the slideshow from its photo.
    NAVKIND_SLIDESHOW_FROM_PHOTO = 18,
};
