// The screens that the login and start screens lead to but the program does not have yet. Each
// is reached through a placeholder page that names it (CPlaceholderScreen) and leads back; when
// a screen is built, its entry here goes and its callers make the screen itself. The README
// lists them.
#pragma once

class CPage;

enum class ELaterScreen
{
    AlbumEntry,    // CAlbumEntryScreen, the photo-album entry of the contacts application
    BlogHome,      // CBlogHomeScreen, a member's blog
    PhotoItem,     // CPhotoItemScreen, one photo of an album
    DiaryList,     // CDiaryListScreen, a diary folder
    BlogPost,      // CBlogPostScreen, one blog post
    PhotoComments, // CPhotoCommentsScreen, the comments of one photo
    DiaryItem,     // CDiaryItemScreen, one diary entry
    BlogGuestbook, // CBlogGuestbookScreen, a blog's guestbook
    Guestbook,     // CGuestbookScreen, a member's guestbook
    PhotoDetail,   // CPhotoDetailScreen, a picture of the phone album shown whole
    AlbumList,     // CAlbumListScreen, a member's photo albums
};

// A new placeholder page for the screen; the caller opens it through the navigation manager.
CPage* NewLaterScreen(ELaterScreen screen);
// The class name the placeholder shows for the screen.
const char16_t* GetLaterScreenClass(ELaterScreen screen);
