// The kinds of navigation arguments: why a screen is opened, or what a child screen hands back
// (CNavArg::m_kind). A number means one thing to the screen that reads it, and the screen that
// hands it over uses the reader's name; where screens read one number apart, each meaning has its
// own name, and the comments name the other meanings of the number.
#pragma once

enum ENavKind : int
{
    NAVKIND_NONE = 0,
    NAVKIND_BIRTHDAY_GUESTBOOK = 3, // a birthday: the guestbook with its writing form at once
    // The guestbook news: the friend list it opens, its own pages (4 is also a guestbook visit and
    // a blog guestbook by id, which the guestbook news open too).
    NAVKIND_FROM_GUESTBOOK_NEWS = 4,
    // The new comments: a guestbook or a photo's comments it opens, its own pages; the shell's
    // photo comment reply.
    NAVKIND_COMMENT_NEWS = 5,
    NAVKIND_FROM_IEUM_UPDATES = 6, // a post, a photo or a page the friends' updates open
    NAVKIND_HOME_HAND_BACK = 11,   // the home page hands the opener's record back when left
    NAVKIND_BY_ID = 12,            // a member's page, photo or list by id
    // A content screen's tab or menu; a content screen opening itself with a year and a page.
    NAVKIND_FROM_CONTENT = 13,
    NAVKIND_HOME_RETURN = 16,         // the home page shown again from the album screens
    NAVKIND_PHOTO_HANDED_BACK = 18,   // the photo item hands the friends' updates their argument back
    NAVKIND_DIARY_HANDED_BACK = 28,   // the diary list hands the friends' updates their argument back
    NAVKIND_DIARY_FOLDER_CHOSEN = 33, // the diary folder screen's answer
    NAVKIND_DIARY_LIST = 35,          // a diary list by notification or deep link
    // The contact save form from the friend list (to the home screen, 37 is a home page:
    // NAVKIND_HOME_OWN_WHEN_EMPTY).
    NAVKIND_CONTACT_SAVE_FROM_LIST = 37,
    NAVKIND_CONTACT_SAVE_FROM_CONTACT = 41,
    NAVKIND_FROM_CONTACT = 49,           // the contact screen: a page, the guestbook, a request
    NAVKIND_CONTACT_FROM_GUESTBOOK = 50, // the contact screen with the home page data
    NAVKIND_BLOG = 54,                   // a blog home, post or guestbook by blog id
    NAVKIND_BLOG_POST_NOTIFICATION = 56, // a blog post from a notification line (56: from a list too)
    NAVKIND_BLOG_COMMENT = 59,
    NAVKIND_BLOG_COMMENT_REPLY = 60,
    NAVKIND_HOME_DEEP_LINK = 92,      // a home page by deep link: its back button ends the program
    NAVKIND_FROM_TOUCH_CONTENT = 500, // the composer's view opened from the touch content screen
    // Home pages the home screen takes though no screen opens one yet: for the owner id as it is
    // given (an empty one too), and with an empty id meaning the member's own page.
    NAVKIND_HOME_AS_GIVEN = 10,
    NAVKIND_HOME_OWN_WHEN_EMPTY = 37,
    // A member's guestbook shown (the home page, the guestbook news), with the owner's home page
    // data when the opener has it.
    NAVKIND_GUESTBOOK_VISIT = 4,
    // A blog guestbook by blog id and name, opened from the new comments and the guestbook news.
    NAVKIND_BLOG_GUESTBOOK_BY_ID = 4,
    // The phone album picker in album mode (its count title, a tapped picture shown whole) and the
    // photo detail screen it opens; any other kind puts the picker in attach mode (100 is also the
    // photo-album launch ended without a picture).
    NAVKIND_PHONE_ALBUM = 100,
    // The photo picker over the phone's camera folder: who opened the first picker (the album
    // list's upload popup; the photo upload and blog write screens; the diary write screen), a
    // picker on a sub-folder (also the folder a picker hands back when left), and the picture
    // chosen in its preview. The numbers mean other things to the album screens, the photo comments
    // and the upload screen.
    NAVKIND_PICKER_FROM_ALBUM_LIST = 16,
    NAVKIND_PICKER_FOR_UPLOAD = 20,
    NAVKIND_PICKER_FOR_DIARY = 31,
    NAVKIND_PICKER_FOLDER = 21,
    NAVKIND_PHOTO_PICKED = 17,
    // The notification screen as the program's landing after the login or the start: nothing
    // below it can be used, so a failed opening still shows it, with its bars.
    NAVKIND_LANDING = 111,
    // The guestbook opened from the album screens, and from the diary list: the owner's guestbook
    // (16 and 28 are also the other screens the album screens and the diary list open).
    NAVKIND_GUESTBOOK_FROM_ALBUM = 16,
    NAVKIND_GUESTBOOK_FROM_DIARY = 28,
    // The guestbook with its writing form at once; leaving the form leaves two screens.
    NAVKIND_GUESTBOOK_WRITE_TWO_BACK = 36,
    // A blog post opened from a list of posts (the blog home's recent posts, a post list); to the
    // blog comments, their post opened from a list.
    NAVKIND_BLOG_POST_FROM_LIST = 56,
    // The blog home shown again from a post's comments (66 is also the comments' own page and the
    // post opened from their header).
    NAVKIND_BLOG_FROM_COMMENTS = 66,
    // A blog post moved to from another (previous, next), and the post list it belongs to.
    NAVKIND_BLOG_FROM_POST = 65,
    // A blog post screen that opens the write screen at once.
    NAVKIND_BLOG_WRITE = 68,
    // The folder selection hands the board chosen back to the post list (the blog menu picker hands
    // its choice back with the same number, NAVKIND_BLOG_MENU_PICKED).
    NAVKIND_BLOG_FOLDER_CHOSEN = 64,
    // The photo comments opened with the photo's picture given: by the photo item (its comment
    // badge, and a comment written there), and by a caller that has the picture alone (17 and 18
    // mean other things to the album list, the pickers and the slideshow).
    NAVKIND_COMMENTS_PICTURE_GIVEN = 17,
    NAVKIND_COMMENTS_WITH_PHOTO = 18,
    // The photo comments and the photo item they open or go back to: a page of the comments or the
    // delete mode shown (the page given, or the delete mode asked for), the photo item opened from
    // the comments, and handed back when they are left. To the photo item, 25 is the news of new
    // comments (NAVKIND_PHOTO_FROM_COMMENT_NEWS).
    NAVKIND_PHOTO_COMMENTS = 24,
    NAVKIND_PHOTO_COMMENTS_DELETING = 25,
    // The diary list opened from the album screens: the owner's diary; its back button goes back
    // without an argument.
    NAVKIND_DIARY_FROM_ALBUM = 16,
    // The photo upload screen: the album folder screen's answer, and a picture the camera took
    // (to the photo item, 23 is a camera photo uploaded: NAVKIND_PHOTO_AFTER_CAMERA_UPLOAD).
    NAVKIND_ALBUM_FOLDER_CHOSEN = 15,
    NAVKIND_PHOTO_TAKEN = 23,
    // The diary write screen opened by the diary list with its owner, and the list it goes back to
    // once the entry is written.
    NAVKIND_DIARY_WRITE_OPENED = 28,
    NAVKIND_DIARY_WRITTEN = 31,
    // The album screens (the folder chosen in the album folder screen is handed back as
    // NAVKIND_ALBUM_FOLDER_CHOSEN): the folder screen and the photo item opened from the album
    // list, and the album list opened by a thumbnail's photo list, by its page navigator from a
    // photo; the album screens the photo upload screen opens or goes back to (the folder screen,
    // the photo item with the photo just uploaded, the album list); the album list with a folder
    // number from the photo upload screen.
    NAVKIND_FROM_ALBUM_LIST = 16,
    NAVKIND_ALBUM_LIST_FOLDER = 17,
    NAVKIND_ALBUM_FROM_UPLOAD = 20,
    NAVKIND_ALBUM_FOLDER_KEPT_NAME = 21,
    // The photo item: opened from the slideshow's selection (going back leaves it without an
    // argument), after a photo taken with the camera was uploaded, from the news of new comments
    // (from its comments: NAVKIND_PHOTO_COMMENTS); the full-screen viewer handing it back.
    NAVKIND_PHOTO_FROM_SLIDESHOW = 19,
    NAVKIND_VIEWER_CLOSED = 22,
    NAVKIND_PHOTO_AFTER_CAMERA_UPLOAD = 23,
    NAVKIND_PHOTO_FROM_COMMENT_NEWS = 25,
    // A diary entry's comment page and the single-entry diary list it opens from its note (whose
    // back button hands the comment page its entry again).
    NAVKIND_DIARY_ENTRY_NOTE = 32,
    // The diary list: its first page (also the folder screen opened from it), a page chosen in its
    // navigator, back from a written entry (NAVKIND_DIARY_WRITTEN), the delete list (and the list
    // below it reloaded after deleting), back from the full-screen viewer (NAVKIND_VIEWER_CLOSED).
    // The other screens the diary list opens read 28 by their own names (the guestbook, the album
    // list, the write screen, the friends' updates).
    NAVKIND_DIARY_FIRST_PAGE = 28,
    NAVKIND_DIARY_PAGE = 29,
    NAVKIND_DIARY_DELETE_LIST = 34,
    // The full-screen photo viewer closed by either of its buttons: NAVKIND_VIEWER_CLOSED.
    // The slideshow hands the photo it shows back to the photo item screen with no kind, so that
    // the photo item keeps the kind it was opened with.
    NAVKIND_SLIDESHOW_PHOTO = 0,
    // The photo item screen opens the slideshow from its photo.
    NAVKIND_SLIDESHOW_FROM_PHOTO = 18,
    // The blog guestbook reopened at a year and a page.
    NAVKIND_BLOG_GUESTBOOK_PAGE = 61,
    // The blog comments: another page of them, or their delete mode, opened by the comments
    // themselves (to the blog home, 66 is NAVKIND_BLOG_FROM_COMMENTS); and an opener that is gone
    // back to without an argument.
    NAVKIND_BLOG_COMMENTS_PAGE = 66,
    NAVKIND_BLOG_COMMENTS_PLAIN_BACK = 67,
    // The post opened from the header of its comments.
    NAVKIND_BLOG_POST_FROM_COMMENTS = 66,
    // The blog owner's profile screen: the blog guestbook to write in (its owner home id given),
    // the blog contact form.
    NAVKIND_FROM_BLOG_PROFILE = 91,
    // The photo-album launch ended without a picture: handed to the screen that began it.
    NAVKIND_ALBUM_PICK_CANCELLED = 100,
    // The blog menu picker opened to hand its choice back (the thumbnail screen), and what it hands
    // back then (to the thumbnail screen's own openings, 62 is NAVKIND_BLOG_PHOTO_PAGE).
    NAVKIND_BLOG_MENU_PICK = 62,
    NAVKIND_BLOG_MENU_PICKED = 64,
    // The blog write screen hands the post it wrote back to the blog post screen, which shows it
    // (to every other screen, 54 is NAVKIND_BLOG).
    NAVKIND_BLOG_POST_WRITTEN = 54,
    // The blog's photo list ("사진만 보기"): a page of it shown (paging, back to page 1, the page
    // the photo viewer hands back), a photo of it in the viewer; the viewer's post button hands
    // the photo's post back.
    NAVKIND_BLOG_PHOTO_PAGE = 62,
    NAVKIND_BLOG_PHOTO_POST = 63,
    // The album list opened from the diary list: its back button goes back to the diary.
    NAVKIND_ALBUM_FROM_DIARY = 28,
};
